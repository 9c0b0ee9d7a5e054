package com.brenvolt.game;

import android.os.Build;
import android.os.Bundle;
import android.view.DisplayCutout;
import android.view.View;
import android.view.WindowInsets;

import org.libsdl.app.SDLActivity;

/** The game's activity: SDL's, loading SDL and the game, whose SDL_main runs the game. */
public class BrenvoltActivity extends SDLActivity {
    /** Hands the window's cut-out insets (pixels) to the game's safe-area provider. */
    private static native void nativeSetSafeInsets(int left, int top, int right, int bottom);

    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "main"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        // SDL2 offers no safe-area call: the activity reports the insets itself.
        getWindow().getDecorView().setOnApplyWindowInsetsListener((View view, WindowInsets insets) -> {
            if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.P && insets.getDisplayCutout() != null) {
                DisplayCutout cutout = insets.getDisplayCutout();
                nativeSetSafeInsets(cutout.getSafeInsetLeft(), cutout.getSafeInsetTop(), cutout.getSafeInsetRight(),
                        cutout.getSafeInsetBottom());
            } else {
                nativeSetSafeInsets(0, 0, 0, 0);
            }
            return view.onApplyWindowInsets(insets);
        });
    }
}
