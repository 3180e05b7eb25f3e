/*
 * Holds the roster of creature names that the encounter tables are checked against, as one
 * compile-time array of string views grouped under creature-type comments. The shipped tables test
 * looks each monster line of every encounter table up here by exact, case-sensitive comparison, so
 * spelling, capitalisation and parenthesised form names such as "Werewolf (Human Form)" must match
 * the table text character for character. The same test separately asserts that each name exists
 * in the loaded creature database, so a creature added to a table must appear both here and in
 * that database to pass.
 */
#pragma once
// The creatures the shipped creature database holds, by exact name: the only
// names the shipped encounter tables may use.
#include <string_view>

// Being inline constexpr, the array has a single definition in every translation unit that
// includes the header, and its length is taken from the initializer count, so entries can be added
// without touching any size. The string literals behind each view have static storage, so the
// views never dangle. Lookup scans the whole array with std::any_of, so the order and grouping of
// names here do not affect the result, and a duplicate name would only repeat a match. Removing a
// name that an encounter table still uses makes that table's roster expectation fail for that
// line.
inline constexpr std::string_view kShippedCreatureNames[] = {
    // Aberration
    "Aboleth", "Athach", "Choker", "Chuul", "Cloaker", "Delver", "Destrachan", "Ettercap", "Gibbering Mouther",
    "Grick", "Mimic", "Otyugh", "Rust Monster", "Skum", "Dark Naga", "Guardian Naga", "Spirit Naga", "Water Naga", "Ethereal Filcher",
    "Umber Hulk", "Phasm",
    // Animal
    "Ape", "Baboon", "Badger", "Bat", "Black Bear", "Brown Bear", "Polar Bear", "Bison", "Boar", "Camel", "Cat",
    "Cheetah", "Crocodile", "Dire Rat", "Dire Wolf", "Dire Bear", "Dire Lion", "Dire Tiger", "Dire Boar", "Dog",
    "Riding Dog", "Eagle", "Elephant", "Hawk", "Light Horse", "Heavy Warhorse", "Hyena", "Leopard", "Lion",
    "Octopus", "Owl", "Pony", "Rat", "Raven", "Rhinoceros", "Medium Shark", "Small Viper", "Constrictor Snake",
    "Tiger", "Toad", "Weasel", "Wolf", "Wolverine", "Lizard", "Monkey", "Donkey", "Mule", "War Pony",
    "Medium Viper", "Large Viper", "Squid", "Porpoise", "Large Shark", "Dire Weasel", "Dire Badger", "Dire Bat",
    "Dire Ape", "Deinonychus",
    "Tiny Viper", "Huge Viper", "Heavy Horse", "Light Warhorse", "Monitor Lizard",
    "Manta Ray", "Giant Octopus", "Giant Squid", "Dire Wolverine", "Giant Crocodile", "Huge Shark",
    "Giant Constrictor Snake",
    "Bat Swarm", "Rat Swarm",
    // Construct
    "Homunculus", "Medium Animated Object", "Flesh Golem", "Clay Golem", "Stone Golem", "Iron Golem",
    "Shield Guardian",
    "Tiny Animated Object", "Small Animated Object", "Large Animated Object", "Huge Animated Object",
    "Gargantuan Animated Object", "Colossal Animated Object",
    // Dragon
    "White Dragon Wyrmling", "Young Black Dragon", "Young Green Dragon", "Juvenile Blue Dragon",
    "Red Dragon Wyrmling", "Adult Red Dragon", "Young Adult Gold Dragon", "Young Silver Dragon",
    "Juvenile Brass Dragon", "Pseudodragon", "Dragon Turtle",
    "Black Dragon Wyrmling", "Blue Dragon Wyrmling", "Green Dragon Wyrmling", "Brass Dragon Wyrmling",
    "Bronze Dragon Wyrmling", "Copper Dragon Wyrmling", "Very Young White Dragon",
    "Silver Dragon Wyrmling", "Young White Dragon", "Juvenile White Dragon", "Very Young Red Dragon",
    "Young Red Dragon", "Wyvern",
    // Elemental
    "Small Air Elemental", "Medium Air Elemental", "Large Air Elemental", "Small Earth Elemental",
    "Medium Earth Elemental", "Large Earth Elemental", "Small Fire Elemental", "Medium Fire Elemental",
    "Large Fire Elemental", "Small Water Elemental", "Medium Water Elemental", "Large Water Elemental", "Thoqqua",
    "Magmin", "Huge Air Elemental", "Greater Air Elemental", "Elder Air Elemental", "Huge Earth Elemental",
    "Greater Earth Elemental", "Elder Earth Elemental", "Huge Fire Elemental", "Greater Fire Elemental",
    "Elder Fire Elemental", "Huge Water Elemental", "Greater Water Elemental", "Elder Water Elemental", "Belker",
    "Invisible Stalker",
    // Fey
    "Dryad", "Grig", "Nixie", "Nymph", "Pixie", "Satyr",
    // Giant
    "Ogre", "Ogre Mage", "Troll", "Ettin", "Hill Giant", "Stone Giant", "Frost Giant", "Fire Giant", "Cloud Giant",
    "Storm Giant",
    // Humanoid
    "Goblin", "Hobgoblin", "Bugbear", "Kobold", "Orc", "Gnoll", "Lizardfolk", "Troglodyte", "Merfolk",
    "Human Warrior", "Dwarf Warrior", "Elf Warrior", "Halfling Warrior", "Gnome Warrior",
    "Drow Warrior", "Locathah",
    "Duergar Warrior", "Svirfneblin Warrior",
    "Werewolf (Human Form)", "Werewolf (Wolf Form)", "Werewolf (Hybrid Form)", "Wererat (Human Form)",
    "Wererat (Dire Rat Form)", "Wererat (Hybrid Form)", "Werebear (Human Form)", "Werebear (Brown Bear Form)",
    "Werebear (Hybrid Form)", "Wereboar (Human Form)", "Wereboar (Boar Form)", "Wereboar (Hybrid Form)",
    "Weretiger (Human Form)", "Weretiger (Tiger Form)", "Weretiger (Hybrid Form)", "Werewolf Lord (Human Form)",
    "Werewolf Lord (Dire Wolf Form)", "Werewolf Lord (Hybrid Form)",
    // Magical beast
    "Ankheg", "Basilisk", "Behir", "Blink Dog", "Bulette", "Chimera", "Cockatrice", "Digester", "Dragonne",
    "Girallon", "Gorgon", "Gray Render", "Griffon", "Hippogriff", "Five-Headed Hydra", "Krenshar", "Lamia",
    "Manticore", "Owlbear", "Pegasus", "Phase Spider", "Purple Worm", "Remorhaz", "Roc", "Shocker Lizard", "Stirge",
    "Unicorn", "Winter Wolf", "Worg", "Yrthak", "Darkmantle", "Giant Owl", "Giant Eagle",
    "Aranea", "Displacer Beast", "Androsphinx", "Criosphinx", "Gynosphinx", "Hieracosphinx",
    "Roper", "Tarrasque", "Hellwasp Swarm",
    // Monstrous humanoid
    "Centaur", "Doppelganger", "Gargoyle", "Grimlock", "Green Hag", "Annis", "Harpy", "Medusa", "Minotaur",
    "Sahuagin",
    "Derro",
    // Ooze
    "Black Pudding", "Gelatinous Cube", "Gray Ooze", "Ochre Jelly",
    "Elder Black Pudding",
    // Outsider
    "Dretch", "Quasit", "Succubus", "Vrock", "Hezrou", "Glabrezu", "Balor", "Imp", "Lemure", "Bearded Devil",
    "Erinyes", "Bone Devil", "Pit Fiend", "Lantern Archon", "Hound Archon", "Astral Deva", "Rakshasa",
    "Average Salamander", "Hell Hound", "Nightmare", "Djinni", "Efreeti", "Xill", "Barghest", "Night Hag",
    "Tiefling", "Aasimar", "Howler", "Vargouille", "Triton", "Yeth Hound",
    "Air Mephit", "Dust Mephit", "Formian Worker", "Formian Warrior", "Azer",
    "Ethereal Marauder", "Flamebrother Salamander", "Minor Xorn",
    "Earth Mephit", "Fire Mephit", "Ice Mephit", "Magma Mephit", "Ooze Mephit", "Salt Mephit", "Steam Mephit",
    "Water Mephit", "Juvenile Arrowhawk", "Juvenile Tojanida", "Achaierai", "Babau", "Bebilith", "Chaos Beast",
    "Hellcat", "Formian Taskmaster", "Formian Myrmarch", "Couatl", "Avoral", "Greater Barghest", "Adult Arrowhawk",
    "Chain Devil", "Adult Tojanida", "Elder Tojanida", "Janni", "Average Xorn", "Elder Xorn",
    "Elder Arrowhawk", "Blue Slaad", "Green Slaad",
    // Plant
    "Assassin Vine", "Shambling Mound", "Shrieker", "Treant", "Violet Fungus", "Tendriculos", "Phantom Fungus",
    // Undead
    "Human Warrior Skeleton", "Human Commoner Zombie", "Ghoul", "Ghast", "Wight", "Wraith", "Spectre", "Mummy",
    "Vampire Spawn", "Shadow", "Allip", "Bodak", "Mohrg", "Devourer", "Dread Wraith", "Wolf Skeleton",
    "Troll Skeleton",
    "Kobold Zombie", "Troglodyte Zombie", "Bugbear Zombie", "Ogre Zombie", "Owlbear Skeleton",
    "Megaraptor Skeleton",
    // Vermin
    "Giant Ant Worker", "Giant Ant Soldier", "Giant Ant Queen", "Giant Bee", "Giant Fire Beetle", "Giant Bombardier Beetle",
    "Giant Stag Beetle", "Medium Monstrous Centipede", "Large Monstrous Centipede", "Medium Monstrous Scorpion",
    "Large Monstrous Scorpion", "Small Monstrous Spider", "Medium Monstrous Spider", "Large Monstrous Spider",
    "Giant Praying Mantis", "Giant Wasp", "Tiny Monstrous Centipede", "Small Monstrous Centipede",
    "Huge Monstrous Centipede", "Tiny Monstrous Spider",
    "Tiny Monstrous Scorpion", "Small Monstrous Scorpion", "Gargantuan Monstrous Centipede",
    "Colossal Monstrous Centipede", "Huge Monstrous Scorpion", "Gargantuan Monstrous Scorpion",
    "Colossal Monstrous Scorpion", "Huge Monstrous Spider", "Gargantuan Monstrous Spider",
    "Colossal Monstrous Spider",
    "Centipede Swarm", "Spider Swarm", "Locust Swarm", "Army Ant Swarm",
};
