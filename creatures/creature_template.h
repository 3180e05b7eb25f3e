#pragma once
// Templates a game master applies to a creature (a celestial dire wolf, an ogre
// zombie): feats of the template kind, whose affects say what the template does
// to the creature's character. The creature keeps the template in its feat list,
// so its character takes it again on every build; applying it also brings what
// the creature keeps beside its character (hit dice, type, challenge rating,
// scores, saves, attacks and features) in line with what the template made of it.
#include <string_view>

class FeatData;
class RGCreature;

// The template feat of that name; null when the rules have no feat of the name
// or the feat is no template.
const FeatData* FindTemplateFeat(std::string_view name);

// Applies the named template to the creature: its character takes the template;
// a template that leaves no feats or skills empties the creature's lists; the
// template joins the feat list; then the creature's stored figures follow its
// character (special attacks named with their damage its Strength), its
// treasure is the template's where the template sets one, and the natural
// attacks the template gives are added at the creature's size (an attack it
// has already keeps the better dice). False, with nothing changed, when the
// creature has no statistics or race, the rules no such template, or the
// character cannot take it.
bool ApplyCreatureTemplate(RGCreature& creature, std::string_view templateName);
