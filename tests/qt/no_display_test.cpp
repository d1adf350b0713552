// Without a display the program says so in one line and exits with status 1.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "platform/qt/qt_startup.h"

namespace {

struct ProcessResult {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString errors;
};

ProcessResult runWith(const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(NEFELIO_EXECUTABLE), {});
    process.waitForFinished(30000);
    return {process.exitCode(), process.exitStatus(),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(NoDisplay, ProgramPrintsOneClearLineAndExitsWithStatusOne) {
    QProcessEnvironment bare;
    bare.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    QProcessEnvironment unreachable = bare;
    unreachable.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4093"));  // no server there

    const QString expected = QString::fromUtf8(nefelio::platform::qt::kNoDisplayMessage) + "\n";
    for (const auto& [name, environment] :
         {std::pair{"no display named", bare}, std::pair{"display unreachable", unreachable}}) {
        SCOPED_TRACE(name);
        const ProcessResult run = runWith(environment);
        EXPECT_EQ(run.status, QProcess::NormalExit);  // no abort, no core dump
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors, expected);
    }
}

}  // namespace
