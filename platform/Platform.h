#pragma once
// Stand-ins for the phone services the game talks to.
