#pragma once
// The electronic CAM state that the CAM dialogs and the rebuild share for
// the run: the master and slaves of the last definition, the slaves' net
// changes as typed, and the table last confirmed or read back.
#include <QString>

#include <array>

struct ElectronicCamState {
    QString CamMasterAxis;
    // The slave letters in axis order ("XY").
    QString CamSlaveAxes;
    // Per axis X to W: the net change in one master cycle, in the slave's unit.
    std::array<QString, 4> CamSlaveChange{};
    // Row n holds point n: each slave's cell followed by TAB; rows separated
    // by CR, no CR after the last row.
    QString CamTableText;
    // The slaves CamTableText was confirmed or read back for, one column each.
    QString CamTableSlaves;
    // -1 when the definition the loader last read had the two-row form.
    qint16 CamDefTwoRow = 0;
};

ElectronicCamState& Cam();
