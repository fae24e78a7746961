/*
 * Ties the model to a state, a list and a registry that it does not own.
 */
#include "program/model/ProgramModel.h"

ProgramModel::ProgramModel(ProgramState& state, ProgramList& list, const KindRegistry& kinds, QObject* parent)
    : QObject(parent), state_(state), list_(list), kinds_(kinds)
{
}
