/*
 * Queues chunks under the mutex at accumulating times (pauses of 10 and 20 ms fall due after 10
 * and 30 ms), then wakes the simulator once unlocked.
 */
#include "sim/Simulator.h"

namespace vxlsim {

void Simulator::sendUnasked(std::vector<ReplyChunk> chunks)
{
    {
        std::lock_guard lock(mutex_);
        Clock::time_point due = Clock::now();
        for (const ReplyChunk& chunk : chunks) {
            due += chunk.pauseBefore;
            schedule(due, chunk.bytes);
        }
    }
    wake();
}

} // namespace vxlsim
