#pragma once
// The XML subsystem's program-wide documents.

// The open creature database; null while no creature file is open.
class RGXMLCreatures;
extern RGXMLCreatures* CreatureDatabase;
