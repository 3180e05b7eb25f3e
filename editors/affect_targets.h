#pragma once
// Choosing what an affect acts on from the configuration's vocabulary: the target
// picker of the affect's type, with the feat's own choice appended for the feat
// types, and the editor of the affect's pick list.

struct RGAffect;

// Runs the picker the affect's type names and stores the chosen target. False
// when the type has no picker, the user cancelled or the choice found nothing;
// the affect is then unchanged.
bool PickAffectTarget(RGAffect& affect);

// Lets the user tick the affect's choices among the candidates of its type (a
// check list), or edit them as a free list for the other types. True when the
// configuration is to be marked changed: after an accepted check list, and after
// the free list however it ended.
bool UpdateAffectPickList(RGAffect& affect);
