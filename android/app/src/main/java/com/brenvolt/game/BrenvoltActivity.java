package com.brenvolt.game;

import org.libsdl.app.SDLActivity;

/** The game's activity: SDL's, loading SDL and the game, whose SDL_main runs the game. */
public class BrenvoltActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "main"};
    }
}
