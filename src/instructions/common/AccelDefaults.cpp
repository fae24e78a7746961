#include "instructions/common/AccelDefaults.h"

AccelDefaultsState& AccelDefaults()
{
    static AccelDefaultsState state;
    return state;
}
