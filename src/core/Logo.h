#pragma once
// The tool's logo, drawn at the size asked for, for the start-up window and the main form.
#include <QPixmap>

QPixmap KestraneLogo(int width, int height);
