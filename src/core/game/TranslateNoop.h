// Marks a text of the game layer for translation without translating it: the core hands out the
// Japanese source text, lupdate (told -tr-function-alias QT_TRANSLATE_NOOP+=KILU_TRANSLATE_NOOP)
// collects it under its context, and the window translates it when it shows it.
#pragma once

#define KILU_TRANSLATE_NOOP(context, text) text
