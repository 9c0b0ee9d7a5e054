#!/usr/bin/env bash
# Checks the Android project's manifest and resources with Android's own resource tool: Debian's
# aapt compiles them against the framework resources of API 29 (android-framework-res) into a
# resource-only package, and the package's badging is read back: label, launcher icon, landscape,
# OpenGL ES 3.0 and the permissions. Gradle injects the package name and SDK versions, so they are
# supplied here from android/app/build.gradle; the one attribute newer than API 29
# (preferMinimalPostProcessing, API 30) is left out of the checked copy.
set -euo pipefail
cd "$(dirname "$0")/.."

for p in aapt android-framework-res; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends aapt android-framework-res
    break
  fi
done

gradle=android/app/build.gradle
setting() { sed -n "s/^ *$1 *'\{0,1\}\([^' ]*\)'\{0,1\}$/\1/p" "$gradle" | head -n 1; }
package=$(setting applicationId)
min_sdk=$(setting minSdk)
version_code=$(setting versionCode)
version_name=$(setting versionName)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sed -e "s|<manifest |<manifest package=\"$package\" |" -e 's| *android:preferMinimalPostProcessing="[^"]*"||' \
  android/app/src/main/AndroidManifest.xml > "$work/AndroidManifest.xml"
aapt package -f -M "$work/AndroidManifest.xml" -S android/app/src/main/res \
  -I /usr/share/android-framework-res/framework-res.apk --min-sdk-version "$min_sdk" --target-sdk-version 29 \
  --version-code "$version_code" --version-name "$version_name" -F "$work/resources.apk"
badging=$(aapt dump badging "$work/resources.apk")
echo "$badging"

passed=0 failed=0
expect() {
  if grep -q -- "$2" <<<"$badging"; then
    echo "android check: $1: yes"
    passed=$((passed + 1))
  else
    echo "android check: $1: MISSING ($2)"
    failed=$((failed + 1))
  fi
}
expect "package" "package: name='$package'"
expect "label" "application-label:'Brenvolt'"
expect "launcher icon" "application: label='Brenvolt' icon='res/mipmap-"
for density in 160 240 320 480 640; do expect "icon at $density dpi" "application-icon-$density:'res/mipmap-"; done
expect "launchable activity" "launchable-activity: name='com.brenvolt.game.BrenvoltActivity'"
expect "landscape" "uses-feature: name='android.hardware.screen.landscape'"
expect "OpenGL ES 3.0" "uses-gl-es: '0x30000'"
expect "notification permission" "uses-permission: name='android.permission.POST_NOTIFICATIONS'"
expect "internet permission" "uses-permission: name='android.permission.INTERNET'"
echo "android check: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
