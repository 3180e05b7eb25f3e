#pragma once
#include <QImage>
QImage DrawCommandPicture(int commandId);
bool HasCommandPicture(int commandId);
