// The main port held open, unread, while the "not responding" question is
// open: a simulator that keeps sending junk (as vxl-sim --garbage), SendCmd
// on it, and the real question box left open for the given seconds (default
// 60) before Ignore. Prints the resident memory when the box opened and when
// it closed, in kB.
#include "core/link/LinkRoutines.h"
#include "core/link/MainPort.h"
#include "core/link/QtSerialLine.h"
#include "core/platform/ConfigFolder.h"
#include "core/platform/IniFile.h"
#include "sim/Simulator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {

long residentKb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    vxlsim::Simulator sim;
    sim.setGarbage(true);
    WriteIniString(ConfigFilePath("ports.ini"), "Ports", "COM1", QString::fromStdString(sim.devicePath()));
    QtSerialLine line;
    if (!line.open(1, "9600,N,8,1", 0)) {
        std::fprintf(stderr, "cannot open the simulator's line: %s\n", qPrintable(line.errorText()));
        return 1;
    }
    SetMainPortProvider([&line] { return &line; });

    // Runs once the question's own event loop does.
    QTimer::singleShot(0, [seconds] {
        std::printf("question open: %ld kB\n", residentKb());
        std::fflush(stdout);
        QTimer::singleShot(seconds * 1000, [seconds] {
            std::printf("after %d s: %ld kB\n", seconds, residentKb());
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Ignore)->click();
        });
    });
    SendCmd("TP");
    SetMainPortProvider({});
    return 0;
}
