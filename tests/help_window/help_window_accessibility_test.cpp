// The help window as assistive technology learns it on the null platform.
#include <gtest/gtest.h>

#include "help_window/help_window.h"
#include "platform/accessibility.h"
#include "platform/testing/fake_services.h"

namespace nefelio::help_window {
namespace {

using platform::AccessibleControl;
using platform::AccessibleRole;

constexpr auto kButton = AccessibleRole::PushButton;
constexpr auto kText = AccessibleRole::StaticText;

class HelpWindowAccessibilityTest : public ::testing::Test {
  protected:
    platform::testing::FakeServices services;
    HelpWindow window{services};
    const platform::WindowAccessibility& accessibility = *window.accessibility();

    AccessibleControl describe(std::string_view name) const {
        return accessibility.describe(window.model().id(name));
    }
};

TEST_F(HelpWindowAccessibilityTest, IsNamedByItsTitleAndItsControlsByWhatTheyShow) {
    EXPECT_EQ(accessibility.name(), "Un poco de Ayuda");
    struct Case {
        const char* control;
        AccessibleControl spoken;
    };
    // A click on most of the window hides it: those controls are buttons.
    const Case cases[] = {
        {"titulo", {kButton, "Nefelio", ""}},
        {"Label5", {kButton, "Épocas pronosticadas", ""}},
        {"Label1", {kButton, "Indica un elemento activo", ""}},
        {"salida2", {kButton, "Cierra ayuda", ""}},
        {"Image1",
         {kButton, "Flecha",
          "Solamente los elementos de información activados, son señalados con la flecha."}},
        {"Image3", {kButton, "Limpia pantalla", "Limpiará el escritorio de la aplicación"}},
        {"norte",
         {kText, "Norte", "Seleccione siempre la dirección del viento o no obtendrá información."}},
        {"Label4",
         {kText, "Mayo a Octubre", "Datos de dos épocas. La flecha indicará la del momento."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(describe(c.control), c.spoken);
    }
    // The ajar door in front of the closing one only opens under the pointer: out of
    // the tree, so that the pointer there finds the door that closes.
    EXPECT_TRUE(window.model().isVisible(window.model().id("salida1")));
    EXPECT_FALSE(accessibility.isExposed(window.model().id("salida1")));
}

TEST_F(HelpWindowAccessibilityTest, PressingTheOpenDoorHidesTheWindowAsItsClickDoes) {
    window.show();
    window.pressed(window.model().id("norte"));  // a label without a click: nothing
    EXPECT_TRUE(window.isVisible());
    window.pressed(window.model().id("salida2"));
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace nefelio::help_window
