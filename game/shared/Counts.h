#pragma once
// The counts the store keeps for the player ("Total_Coins", "Goals"). Every change goes through
// AddToCount, so no count wraps past the top of the integer range or goes below zero.
namespace game {

/// The count under the store key; a stored negative value (an old or hand-edited store) reads as 0.
int ReadCount(const char* key);
/// Adds amount to the count under the key (a negative amount takes away), staying within 0 and
/// INT_MAX, and stores it; returns the new count.
int AddToCount(const char* key, int amount);

}  // namespace game
