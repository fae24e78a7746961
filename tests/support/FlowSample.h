/*
 * Supplies the rows of a program that uses labels, loops and routines across its sections,
 * together with the registry set-up to rebuild them. The rows refer to one another by name and
 * number, so a renamed label or routine has to change in each row that mentions it. The
 * preparation touches only the registry it is given.
 */
#pragma once
// A program holding every program-flow statement kind of labels, jumps,
// routines, loops, interrupts, threads and timing, in all three sections, and
// a kind registry that rebuilds them.
#include "instructions/flow/FlowUpdaters.h"
#include "program/model/KindRegistry.h"

#include <QStringList>

inline QStringList FlowSampleRows()
{
    // The jumps go to HOME, whose label row opens the main program, and the calls and the thread
    // start go to INIT, the first subroutine. Repeat(0) is closed before Repeat(1) opens, so the
    // loops follow each other and are not nested. An empty row separates the sections and stands
    // between INIT and ININT, but not between the three interrupt routines that follow INIT.
    return {
        QStringLiteral("---------- Configuration ----------"),
        QStringLiteral("#Automatically execute program in EEPROM after recycling power."),
        QStringLiteral("#Label #START configuration."),
        QStringLiteral("#Input interrupt - IN# 3 Configuration. "),
        QString(),
        QStringLiteral("---------- Main Program ----------"),
        QStringLiteral("#Label #HOME."),
        QStringLiteral("#Input interrupt - IN# 4 + IN# 6."),
        QStringLiteral("#Repeat(0) 3 times."),
        QStringLiteral("#Wait 250 ms."),
        QStringLiteral("#End Repeat(0)."),
        QStringLiteral("#Repeat(1) when input #2 is HIGH."),
        QStringLiteral("#Jump to label #HOME, when input #6 goes LOW."),
        QStringLiteral("#End Repeat(1)."),
        QStringLiteral("#Call Subroutine #INIT, when input #4 goes HIGH."),
        QStringLiteral("#Call Subroutine #INIT."),
        QStringLiteral("#Jump to Label #HOME, if A<>B is true."),
        QStringLiteral("#Call subroutine #INIT."),
        QStringLiteral("#Execute INIT, thread 3."),
        QStringLiteral("#Halt program thread 0."),
        QStringLiteral("#Halt program thread ALL."),
        QStringLiteral("#Return subroutine stack to original condition."),
        QStringLiteral("#Eliminate one return on subroutine stack."),
        QStringLiteral("#End of Main Program"),
        QString(),
        QStringLiteral("---------- Subroutine(s) ----------"),
        QStringLiteral("#Subroutine [INIT]."),
        QStringLiteral("#Wait 10 ms."),
        QStringLiteral("#End of Subroutine."),
        QString(),
        QStringLiteral("#Subroutine interrupt [ININT]."),
        QStringLiteral("#End of Interrupt Subroutine and Clear Interrupt Trippoint."),
        QStringLiteral("#Subroutine limit switch [LIMSWI]."),
        QStringLiteral("#End of Limit Switch Subroutine and Restores Trippoint."),
        QStringLiteral("#Subroutine communication interrupt [COMINT]."),
        QStringLiteral("#End of Interrupt Subroutine restoring trippoint and interrupt."),
    };
}

inline void PrepareFlowSample(KindRegistry& kinds)
{
    // No axis limits or scales are set, as the rows hold no distances or speeds.
    RegisterFlowUpdaters(kinds);
}
