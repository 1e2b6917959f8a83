#pragma once

// The instructions page is painted, so a screen reader finds no text in it
// by itself. Install() teaches the accessibility layer to present the view
// as a pane named by the heading, described by the twelve step lines, with
// one read-only text child per line, in drawing order and at its place on
// the page. Safe to call more than once.
namespace PageAccessible {
void Install();
}
