#include "xmldata/xml_globals.h"

RGXMLCreatures* CreatureDatabase = nullptr;
