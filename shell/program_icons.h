#pragma once
#include <QImage>
QImage DrawProgramIcon(int iconId, int size);
