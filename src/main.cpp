// Creates the application, registers every feature and starts the start-up
// window; everything else follows from its load.
#include "app/Application.h"
#include "core/shell/ApplicationLook.h"
#include "core/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("kestrane-vxl");
    SetApplicationLook();
    RegisterApplication();
    startup window;
    window.Form_Load();
    return QApplication::exec();
}
