#pragma once
// A program with a statement of each configuration kind (variables and
// arrays, position format, EEPROM write, accelerations, motor type, drive,
// define position, encoder, reset, and a commented-out acceleration
// statement) on four axes at 1000 counts per inch, and a kind registry that
// rebuilds them.
#include "core/state/AppState.h"
#include "instructions/config/ConfigurationUpdaters.h"
#include "program/model/KindRegistry.h"
#include "setup/AxisSetup.h"

#include <QStringList>

inline QStringList ConfigurationSampleRows()
{
    return {
        QStringLiteral("---------- Configuration ----------"),
        QStringLiteral("#Configure Variable and Array, Format 10.4."),
        QStringLiteral("   ~ Declare variable(s) - A,B."),
        QStringLiteral("   ~ Declare array(s) - X[10]."),
        QStringLiteral("#Configure Position Format (-6.2)."),
        QStringLiteral("#Write Variables Configuration. "),
        QStringLiteral("#Set Axes X,Y,Z,W, Acceleration (100,ACC,0,0), Deceleration (2.5,0,0,0)."),
        QStringLiteral("#Configure Motor Type (1,1,2,1)."),
        QStringLiteral("   ~ Motor OFF - Y."),
        QStringLiteral("#Disable Drive - Y Configuration. "),
        QStringLiteral("#Define position."),
        QStringLiteral("   ~ Axis X, define position ( 1.5, 2 ) Configuration."),
        QStringLiteral("#Configure Encoder."),
        QStringLiteral("   ~ Axis Z encoder type ( main, aux ) = ( 2, 4 ).Configuration."),
        QStringLiteral("#Reset Controller."),
        QStringLiteral("#/Set Axes X,Y,Z,W, Acceleration (0,0,0,0), Deceleration (0,0,0,0)."),
        QString(),
        QStringLiteral("---------- Main Program ----------"),
        QStringLiteral("#Variable and Array."),
        QStringLiteral("   ~ Deallocate variable(s) - A."),
        QStringLiteral("#Write Program."),
        QStringLiteral("#Enable Drive (Low Output) - X."),
        QStringLiteral("#End of Main Program"),
    };
}

// The code lines the sample downloads, in the order of the generated source.
inline const char* ConfigurationSampleSource()
{
    return "VF 10.4\r\nA=0\r\nB=0\r\nDM X[10]\r\nPF -6.2\r\nBV\r\nAC 100000,ACC,0,0\r\nDC 2500,0,0,0\r\n"
           "MT 1,1,2,1\r\nMO Y\r\nSH Y\r\nDPX=1500\r\nDEX=2000\r\nCEZ=6\r\nRS\r\n"
           "DA A\r\nBP\r\nMO X\r\nEN\r\n";
}

inline void PrepareConfigurationSample(KindRegistry& kinds)
{
    App().MaxAxisIndex = 3;
    for (int axis = 0; axis < 4; ++axis) {
        AxisSetup().SetupScale[axis] = 1000;
        AxisSetup().CntlrScale[axis] = 1000;
        AxisSetup().AxisUnitCode[axis] = 0;
    }
    RegisterConfigurationUpdaters(kinds);
}
