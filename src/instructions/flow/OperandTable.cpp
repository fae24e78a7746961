/*
 * Holds the fixed catalogue of controller operands as constant data and hands it out through a
 * single accessor. The data is nested: a group has a caption and an ordered list of rows, and a
 * row pairs the caption to show with the operand text and the kind of suffix that text needs.
 * Nothing is computed from the data here and nothing changes it after the first call, so adding an
 * operand means adding one row to the fitting group with the right suffix kind.
 */
#include "instructions/flow/OperandTable.h"

namespace OperandTable {

namespace {
// Marks operands that are read per axis: "_SP" needs an axis letter behind it, as in "_SPX". The
// one-letter aliases sit in the unnamed namespace, so they stay local and keep the table rows
// short.
constexpr Need A = Need::Axis;
// Marks the two operands that take a thread number, "_HX" and "_XQ".
constexpr Need T = Need::Thread;
// Serves operands that are complete as they stand, such as "_TM", and also the separator rows,
// which have no operand to extend.
constexpr Need N = Need::None;
}  // namespace

// The table is built on the first call and then lives until the program ends, so a caller may keep
// the reference or a pointer to a row. It is const, so callers share one copy that they cannot
// alter.
const std::vector<Group>& Groups()
{
    // Within a block, the first row names the subject and the following rows start with blanks
    // that put their dash under the first one; a changed subject word needs the same change in
    // those blanks. The two rows of "Motion" with empty texts part its blocks, so a reader of the
    // table has to test for an empty operand before using a row as a choice.
    static const std::vector<Group> groups = {
        {"Motion",
         {{"Independent Move - Acceleration", "_AC", A},
          {"                 - Deceleration", "_DC", A},
          {"                 - Speed", "_SP", A},
          {"                 - Smoothing constant", "_IT", A},
          {"                 - Stepper smoothing constant", "_KS", A},
          {"                 - Feedforward acceleration", "_FA", A},
          {"                 - Feedforward velocity", "_FV", A},
          {"                 - Compensating gain", "_GN", A},
          {"                 - Jog slew speed", "_JG", A},
          {"", "", N},
          {"Interpolation Move - Vector acceleration", "_VA", N},
          {"                   - Vector deceleration", "_VD", N},
          {"                   - Vector speed", "_VS", N},
          {"                   - Vector speed ratio", "_VR", N},
          {"                   - Vector smoothing constant", "_VT", N},
          {"                   - # of spaces available in sequence buffer", "_LI", N},
          {"", "", N},
          {"Miscellaneous - # of segments in sequence", "_CS", N},
          {"              - Time interval(ms) for contour mode", "_DT", N},
          {"              - CAM cycles", "_EM", N},
          {"              - CAM, difference of master position between two consequetive entries", "_EP", N}}},
        {"Position, Velocity & Misc.",
         {{"Position - Vector distance from last vector distance trippoint", "_AV", N},
          {"         - Assign dual encoder position", "_DE", A},
          {"         - Defined posiiton", "_DP", A},
          {"         - Incremental position", "_IP", A},
          {"         - Length of linear interpolation vector", "_LE", N},
          {"         - Last absolute position command", "_PA", A},
          {"         - Last relative position command", "_PR", A},
          {"         - Report absolute position", "_RP", A},
          {"         - Tell current motor position", "_TP", A},
          {"         - Position of first tangent point", "_TN", N},
          {"         - Tell dual encoder position", "_TD", A},
          {"         - Length of 2D vector", "_VE", N},
          {"         - absolute position at the last intersection along the sequence", "_VP", A},
          {"         - Report Latch Position", "_RL", A},
          {"Miscellaneous - Tell velocity", "_TV", A},
          {"              - Tell commanded output voltage", "_TT", A}}},
        {"System Configuration",
         {{"Configuration - Analog feedback", "_AF", A},
          {"              - Encoder type", "_CE", A},
          {"              - Proportional gain", "_KP", A},
          {"              - Derivative gain", "_KD", A},
          {"              - Integral gain", "_KI", A},
          {"              - Motor type", "_MT", A},
          {"              - Commanded output voltage offset", "_OF", A},
          {"              - Stop code", "_SC", A},
          {"              - Compensating ZERO", "_ZR", A},
          {"              - Serial number of controller", "_BN", N},
          {"              - Position format", "_PF", N},
          {"              - Variable format", "_VF", N},
          {"              - Controller sampling period", "_TM", N}}},
        {"Status",
         {{"Status - Error limit status", "_ER", A},
          {"       - Arm latch", "_AL", A},
          {"       - Axis motion", "_BG", A},
          {"       - Forward software limit", "_FL", A},
          {"       - Home switch", "_HM", A},
          {"       - Thread running status", "_HX", T},
          {"       - Integral limit", "_IL", A},
          {"       - Servo status", "_MO", A},
          {"       - Tell position error", "_TE", A},
          {"       - Tell torque limit", "_TL", A},
          {"       - Tell switches", "_TS", A},
          {"       - Reverse software limit", "_BL", A},
          {"       - Contour buffer status", "_CM", N},
          {"       - Status of CAM mode", "_EB", N},
          {"       - Status of CAM move", "_EG", N},
          {"       - Data recording status", "_RC", N},
          {"       - Number of Data Recorded", "_RD", N},
          {"       - Running status of thread", "_XQ", T}}},
        {"Input / Output", {{"Input - Tell input byte", "_TI", N}, {"Output - Tell output byte", "_OP", N}}},
    };
    // Returned by reference, which avoids copying the nested vectors.
    return groups;
}

}  // namespace OperandTable
