// Without a display the program says so in one line and exits with status 1; it
// answers its own options before it needs one.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "platform/qt/qt_startup.h"

namespace {

// What one run of the program left behind. The fields start as a crash with code -1; `runWith`
// fills all four from the finished process.
struct ProcessResult {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString errors;
    QString output;
};

// The program run with `arguments`, its standard output to `outputFile` if one is named.
ProcessResult runWith(const QProcessEnvironment& environment, const QStringList& arguments = {},
                      const QString& outputFile = {}) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!outputFile.isEmpty()) {
        // Standard output then goes to that file, so `readAllStandardOutput` gives nothing for
        // such a run. Naming `/dev/full` makes every write of the program fail.
        process.setStandardOutputFile(outputFile);
    }
    process.start(QStringLiteral(NEFELIO_EXECUTABLE), arguments);
    // Waits for the program to end for at most 30 seconds.
    process.waitForFinished(30000);
    return {process.exitCode(), process.exitStatus(),
            QString::fromUtf8(process.readAllStandardError()),
            QString::fromUtf8(process.readAllStandardOutput())};
}

// An environment holding only PATH, so that nothing the test itself inherited reaches the program,
// such as DISPLAY or any other way to a display.
QProcessEnvironment withoutDisplay() {
    QProcessEnvironment bare;
    bare.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    return bare;
}

TEST(NoDisplay, ProgramPrintsOneClearLineAndExitsWithStatusOne) {
    const QProcessEnvironment bare = withoutDisplay();
    // The same bare environment, but with DISPLAY naming a display that cannot be reached.
    QProcessEnvironment unreachable = bare;
    unreachable.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4093"));  // no server there

    // Standard error must hold exactly the message and one newline, with nothing before or after
    // it.
    const QString expected = QString::fromUtf8(nefelio::platform::qt::kNoDisplayMessage) + "\n";
    for (const auto& [name, environment] :
         {std::pair{"no display named", bare}, std::pair{"display unreachable", unreachable}}) {
        // Each failure carries the name of its case.
        SCOPED_TRACE(name);
        const ProcessResult run = runWith(environment);
        EXPECT_EQ(run.status, QProcess::NormalExit);  // no abort, no core dump
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors, expected);
    }
}

TEST(NoDisplay, ProgramAnswersItsOptionsAsGnuProgramsDo) {
    struct Case {
        QStringList arguments;
        int exitCode;
        QString output;
        QString errors;
    };
    const QString hint = QStringLiteral("Pruebe «nefelio --help» para más información.\n");
    // Exit code 0 is for `--version` and `--help`, and 2 for a usage error followed by the hint
    // line. `-platform xcb` is taken as an option with its value, so only `--bogus` is reported. A
    // file name is refused as an extra argument.
    const Case cases[] = {
        {{QStringLiteral("--version")}, 0, QStringLiteral("Nefelio " NEFELIO_VERSION "\n"), {}},
        {{QStringLiteral("--help")}, 0, QStringLiteral("Uso: nefelio [OPCIÓN]...\n"), {}},
        {{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--bogus")},
         2,
         {},
         QStringLiteral("nefelio: opción no reconocida: «--bogus»\n") + hint},
        {{QStringLiteral("llamadat.wav")},
         2,
         {},
         QStringLiteral("nefelio: argumento de más: «llamadat.wav»\n") + hint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const ProcessResult run = runWith(withoutDisplay(), c.arguments);
        EXPECT_EQ(run.status, QProcess::NormalExit);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // Only the start of the output is pinned, since help may run on for more lines.
        EXPECT_TRUE(run.output.startsWith(c.output)) << run.output.toStdString();
        // `startsWith` with an empty prefix is always true, so this check makes the cases that
        // expect no output print none.
        EXPECT_EQ(run.output.isEmpty(), c.output.isEmpty());
        EXPECT_EQ(run.errors, c.errors);
    }
    // Help that cannot be written out is a failure, said on standard error.
    const ProcessResult full =
        runWith(withoutDisplay(), {QStringLiteral("--help")}, QStringLiteral("/dev/full"));
    // Exit code 1, unlike the 2 of a usage error, because the options were right and only the
    // writing failed.
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_EQ(full.errors, QStringLiteral("nefelio: no se puede escribir en la salida estándar\n"));
}

}  // namespace
