#pragma once
// The registration of the waits, the equation builder with its operand
// picker, the prints, the screen clears and the operator inputs.
class KindRegistry;

void RegisterFlowConditions(KindRegistry& kinds);
