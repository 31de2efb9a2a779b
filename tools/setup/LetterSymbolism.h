#pragma once

#include <array>

// What the interpretation texts say of each of the 22 letters, in several
// phrasings so that the channels of one tree never word a letter alike.

constexpr int PhrasingCount = 5;

using Phrasings = std::array<const char16_t *, PhrasingCount>;

struct LetterSymbolism {
    const char16_t *name;    // "Aleph"
    const char16_t *picture; // what its name means, with its article: "le bœuf"
    // What it stands for: singular noun phrases that begin with their article
    // (le, la, l'), so that "de" and "à" can be contracted before them.
    Phrasings aspects;
    // What it asks of the inner life (tree of life) and of the concrete life
    // (matter tree): phrases in the infinitive. In a phrase that joins two
    // infinitives, "~ " stands where the preposition of the first is said
    // again: "poser des limites claires et ~ les faire respecter" reads "à
    // poser des limites claires et à les faire respecter".
    Phrasings inner;
    Phrasings concrete;
    // What it turns into when it is ill lived: noun phrases like the aspects.
    Phrasings shadows;
};

// In the order of the letter key a b g d h v z c e y k l m n s i p x q r w t.
extern const std::array<LetterSymbolism, 22> LetterSymbolisms;
