// The extension as GNOME Shell 43 and 44 load one; desktop_test.js stands for the line below.
const { Clutter, Gio, GLib, Meta, Shell } = imports.gi;
const Main = imports.ui.main;

// @@DESKTOP_TEST@@

function init() {}

function enable() {
    startTest();
}

function disable() {
    stopTest();
}
