/*
 * Defines the one program-wide creature database handle; it starts with no database and no waiting
 * file.
 */
#include "xmldata/xml_globals.h"

CreatureDatabaseHandle CreatureDatabase;
