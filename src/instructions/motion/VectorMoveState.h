#pragma once
// The state that the three vector-move dialogs share for the run. Each load
// and each first ADD of a statement sets it again.
#include <QtGlobal>

#include <array>
#include <cstdint>

// Listing rows 0 to 1000 of a vector-move dialog: the title row has index 0,
// so a statement holds at most 1000 moves.
inline constexpr int kMoveEndCells = 1001;

struct VectorMoveState {
    // Per listing row: 0 when the move ends its vector sequence ("End of
    // move"), 1 when it runs on into the next move.
    std::array<uint8_t, kMoveEndCells> MoveEndFlags{};
    // Counts per user unit of the vector move being edited.
    float VectorScale = 0;
    // Move axes of the linear interpolation being edited, minus one.
    qint16 InterpAxisIndex = 0;
};

VectorMoveState& VectorMoves();
