/*
 * Shows a text with an OK button under the teach title.
 */
#include "teach/TeachMessage.h"

#include "core/platform/MessageBox.h"

void TeachInform(const QString& text)
{
    MsgBox(text, MsgButtons::Ok, MsgIcon::Information, TeachMessageTitle);
}
