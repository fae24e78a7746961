// Creates the application and the start-up window; everything else follows from its load.
#include "core/platform/ApplicationLook.h"
#include "core/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("kestrane-vxl");
    SetApplicationLook();
    startup window;
    window.Form_Load();
    return QApplication::exec();
}
