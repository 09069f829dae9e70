// Fills a library with the clips that its XML describes (docs/assets.md), noting every mistake by name.
#pragma once

#include <set>
#include <string>

#include "display/Keyframes.h"
#include "display/Library.h"
#include "platform/Xml.h"

namespace marrowick {

class ClipReader {
public:
    ClipReader(Library& library, Library::Classes classes) : m_library(library), m_classes(classes) {}

    void Read(const XmlElement& root);

private:
    struct Draft;
    class Attributes;
    using Path = std::vector<size_t>;

    void Complain(std::string_view mistake);
    const ClipDefinition* Resolve(const std::string& name);
    const ClipDefinition& Define(const XmlElement& element, std::string name);

    // Each takes the number of frames by which what it reads is shifted.
    void ReadTimeline(Draft& draft, const XmlElement& element, int shift);
    void ReadUse(Draft& draft, const XmlElement& use, int shift);
    void ReadChild(Draft& draft, const XmlElement& element, int shift);
    void ReadTrack(Draft& draft, Keyframes& keys, const XmlElement& track, int shift);
    void ReadSpans(Draft& draft, Keyframes& keys, std::string_view spans, int shift);
    int ReadFrame(Draft& draft, std::string_view text, int shift);
    int ReadLabel(const Draft& draft, std::string_view label);

    SpriteDefinition ReadSprite(Attributes& attributes);
    TextDefinition ReadText(Attributes& attributes, const std::string& markup);
    const SpriteArt* FindArt(std::string_view name);
    void BindTracks(Draft& draft);
    void BindClass(Draft& draft);

    Library& m_library;
    const Library::Classes m_classes;
    Library::ByName<const XmlElement*> m_sources;  // clips and motions
    std::set<const XmlElement*> m_open;            // those being read, to catch one that contains itself
    std::string m_clipName;
};

}  // namespace marrowick
