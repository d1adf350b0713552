// The window widgets' accessible interfaces on the offscreen platform: the children a
// screen reader reads, where they are on the screen, and presses that do what clicks do.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QMouseEvent>
#include <functional>
#include <memory>

#include "main_window/main_window.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/window_widget.h"

namespace nefelio::platform::qt {
namespace {

// The main window on a widget of its own, and what assistive technology reads of it.
struct Reader {
    QtServices services;
    main_window::MainWindow window{services};
    WindowWidget widget{window.model(), window};

    explicit Reader(std::unique_ptr<SoundPlayer> player = nullptr) : services(std::move(player)) {
        widget.show();
    }

    QAccessibleInterface* root() { return QAccessible::queryAccessibleInterface(&widget); }
    std::vector<QString> names() {
        std::vector<QString> result;
        for (int i = 0; i < root()->childCount(); ++i) {
            result.push_back(root()->child(i)->text(QAccessible::Name));
        }
        return result;
    }
    // The child of that name and role; fails the test when there is not exactly one.
    QAccessibleInterface* child(const QString& name, QAccessible::Role role) {
        QAccessibleInterface* found = nullptr;
        for (int i = 0; i < root()->childCount(); ++i) {
            QAccessibleInterface* c = root()->child(i);
            if (c->text(QAccessible::Name) == name && c->role() == role) {
                EXPECT_EQ(found, nullptr) << name.toStdString() << " twice";
                found = c;
            }
        }
        EXPECT_NE(found, nullptr) << name.toStdString() << " missing";
        return found;
    }
    void press(const QString& name) {
        QAccessibleInterface* button = child(name, QAccessible::Button);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->actionInterface(), nullptr);
        EXPECT_EQ(button->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    void click(std::string_view control) {
        const Rect r = window.model().rect(window.model().id(control));
        const QPointF pos(widget.insideOffset() + (r.left + r.width / 2) / kTwipsPerPixel + 0.5,
                          widget.insideOffset() + (r.top + r.height / 2) / kTwipsPerPixel + 0.5);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, pos, widget.mapToGlobal(pos), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(&widget, &event);
        }
    }
    std::vector<bool> visibility() const {
        std::vector<bool> result;
        for (std::size_t i = 0; i < window.model().controlCount(); ++i) {
            result.push_back(window.model().isVisible({i}));
        }
        return result;
    }
};

TEST(WindowAccessible, TheChildrenAreTheVisibleControlsWithTheirNamesAndPlaces) {
    Reader reader;
    QAccessibleInterface* root = reader.root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->role(), QAccessible::Window);
    EXPECT_EQ(root->text(QAccessible::Name), QStringLiteral("Nefelio"));
    EXPECT_EQ(root->childCount(), 12);
    for (int i = 0; i < root->childCount(); ++i) {
        EXPECT_EQ(root->indexOfChild(root->child(i)), i);
        EXPECT_EQ(root->child(i)->parent(), root);
        EXPECT_FALSE(root->child(i)->state().invisible);
    }

    QAccessibleInterface* cumulus = reader.child(QStringLiteral("Cúmulos"), QAccessible::Button);
    ASSERT_NE(cumulus, nullptr);
    EXPECT_TRUE(cumulus->text(QAccessible::Description).startsWith(QStringLiteral("Son nubes")));
    // 600, 4320 twips from the inside, which starts inside the widget's painted border.
    const QRect expected(reader.widget.mapToGlobal(QPoint(1 + 40, 1 + 288)), QSize(129, 83));
    EXPECT_EQ(cumulus->rect(), expected);
    EXPECT_EQ(root->childAt(expected.center().x(), expected.center().y()), cumulus);
    // A screen reader that speaks what is under the pointer takes the first child, in
    // order, whose rectangle holds it: nothing listed earlier may cover a photograph.
    for (const char* name : {"Cirros espesos", "Alto-cúmulos", "Alto-estratos", "Cúmulos",
                             "Estrato-cúmulos", "Nimbo-estratos"}) {
        QAccessibleInterface* photograph =
            reader.child(QString::fromUtf8(name), QAccessible::Button);
        ASSERT_NE(photograph, nullptr);
        const QPoint middle = photograph->rect().center();
        int first = 0;
        while (first < root->childCount() && !root->child(first)->rect().contains(middle)) {
            ++first;
        }
        EXPECT_EQ(first, root->indexOfChild(photograph)) << name;
    }

    // Labels are read, not pressed.
    QAccessibleInterface* title =
        reader.child(QStringLiteral("Pronosticador de tiempo"), QAccessible::StaticText);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->actionInterface(), nullptr);
}

TEST(WindowAccessible, ChildrenComeAndGoWithTheControlsAndKeepTheirIdentity) {
    Reader reader;
    QAccessibleInterface* cumulus = reader.child(QStringLiteral("Cúmulos"), QAccessible::Button);
    const QAccessible::Id id = QAccessible::uniqueId(cumulus);

    reader.press(QStringLiteral("Cúmulos"));
    // The map halves, the wind caption, the eight winds and the chosen photograph's arrow.
    EXPECT_EQ(reader.root()->childCount(), 12 + 2 + 1 + 8 + 1);
    EXPECT_EQ(reader.child(QStringLiteral("Cúmulos"), QAccessible::Button), cumulus);

    reader.press(QStringLiteral("Limpia pantalla"));
    EXPECT_TRUE(cumulus->isValid());
    EXPECT_TRUE(cumulus->state().invisible);
    EXPECT_EQ(reader.root()->indexOfChild(cumulus), -1);
    // The photographs go and the picture that brings them back comes.
    EXPECT_EQ(reader.root()->childCount(), 12 - 6 + 1);

    reader.press(QStringLiteral("Pone las fotos"));
    EXPECT_FALSE(cumulus->state().invisible);
    EXPECT_EQ(QAccessible::accessibleInterface(id), cumulus);

    // A hidden window shows none of its controls.
    reader.widget.hide();
    EXPECT_TRUE(cumulus->state().invisible);
}

TEST(WindowAccessible, APressDoesWhatAClickOnTheSameControlDoes) {
    Reader pressed;
    Reader clicked;
    struct Step {
        const char* control;
        const char* name;
    };
    for (const Step& step : {Step{"cumus", "Cúmulos"}, Step{"zonasur", "Mitad sur del mapa"},
                             Step{"oeste", "Oeste"}, Step{"titulo", "Información"}}) {
        SCOPED_TRACE(step.control);
        pressed.press(QString::fromUtf8(step.name));
        clicked.click(step.control);
        EXPECT_EQ(pressed.visibility(), clicked.visibility());
        EXPECT_EQ(pressed.names(), clicked.names());
    }
    EXPECT_NE(pressed.window.help(), nullptr);
}

// Runs `during` while it "plays", as the clear-screen sound keeps its handler running.
struct PlayerThatRuns : SoundPlayer {
    std::function<void()> during;
    void play(std::string_view) override {
        if (during) {
            during();
        }
    }
};

TEST(WindowAccessible, APressDuringTheClearScreenSoundWaitsForTheCommandToEnd) {
    auto player = std::make_unique<PlayerThatRuns>();
    PlayerThatRuns& playing = *player;
    Reader reader(std::move(player));
    bool helpOpenedMidway = true;
    playing.during = [&] {
        reader.press(QStringLiteral("Información"));
        helpOpenedMidway = reader.window.help() != nullptr;
    };
    reader.press(QStringLiteral("Limpia pantalla"));
    EXPECT_FALSE(helpOpenedMidway);
    EXPECT_NE(reader.window.help(), nullptr);  // then, in its turn
    EXPECT_TRUE(reader.window.model().isVisible(reader.window.model().id("ponefoto")));
}

}  // namespace
}  // namespace nefelio::platform::qt
