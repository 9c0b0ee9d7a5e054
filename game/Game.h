#pragma once
// The game: its components and its scenes.
