#include "shell/command_pictures.h"
QImage DrawCommandPicture(int) { return {}; }
bool HasCommandPicture(int) { return false; }
