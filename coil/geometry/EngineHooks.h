#pragma once
// Services of the engine object that the geometry objects call: the engine
// dictionary. They are defined with the dictionary; until then (or in a
// build without it) the geometry objects go on without them: a language
// switch only stores the language and a message keeps its Italian text.
#include <cstdint>
#include <string>

namespace OndrixCoil {

// Sets the dictionary's input language to Italian and its output language to
// the index (0 Italian .. 4 Spanish), and reloads the dictionary.
[[gnu::weak]] void vSetLanguage(uint8_t index);
// A word in the dictionary's output language (the word itself when no
// translation is stored).
[[gnu::weak]] std::string engineTranslate(const std::string &word);

namespace geometry {

inline void switchLanguage(uint8_t index)
{
    if (&vSetLanguage != nullptr)
        vSetLanguage(index);
}

inline std::string translate(const std::string &word)
{
    return &engineTranslate != nullptr ? engineTranslate(word) : word;
}

} // namespace geometry
} // namespace OndrixCoil
