"""Regenerates every asset made by this folder's generators (same output on every run)."""
import gen_ads
import gen_fonts
import gen_icon
import gen_kits
import gen_numbers
import gen_shields
import gen_sounds
import gen_teams
import gen_ui

if __name__ == "__main__":
    for generator in (gen_teams, gen_numbers, gen_shields, gen_kits, gen_ui, gen_icon, gen_sounds, gen_ads, gen_fonts):
        generator.main()
