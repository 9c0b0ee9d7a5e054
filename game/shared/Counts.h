#pragma once
// The counts the store keeps for the player ("Total_Coins", "Goals", the unlocked levels) and the
// volumes, read so that an old or hand-edited store cannot break the game. Every change of a coin
// or goal count goes through AddToCount, so no count wraps past the top of the integer range or
// goes below zero.
namespace game {

/// The count under the store key; a stored negative value (an old or hand-edited store) reads as 0.
int ReadCount(const char* key);
/// Adds amount to the count under the key (a negative amount takes away), staying within 0 and
/// INT_MAX, and stores it; returns the new count.
int AddToCount(const char* key, int amount);
/// The highest unlocked level or exercise under the store key: 1 when absent, and when the store
/// holds 0 or less, which would lock every level.
int ReadLevelCount(const char* key);
/// The volume under the store key, 0 to 1 as stored; absent, or not a number (which no slider
/// can show), it reads as 0, the absent value, which a volume follower raises to 1.
float ReadVolume(const char* key);

}  // namespace game
