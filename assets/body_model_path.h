#pragma once
// Where each body's models live. A body is one model unit: an ordinary planet or single star,
// or one star (part) of the galaxy-2 double and galaxy-3 triple stars, which are built as one
// body whose pieces are dealt to the stars in turn (piece n to part n mod partCount).
#include <string>
#include <string_view>

namespace assets {

struct BodyPart {
    int galaxy = 1;
    int index = 0;      // position in the galaxy, 0 = the star
    int part = 0;       // A, B, C of a multiple star
    int partCount = 1;

    bool isStar() const { return index == 0; }
};

// How the body finds its piece container in a separated model.
enum class ContainerLayout {
    NamedChild,   // a child of the root, named like the root
    SecondChild,  // child 1 of the root (the double star)
    Root,         // the root itself (the triple star)
};

// Number of stars the body at (galaxy, index) is made of.
int PartCountOf(int galaxy, int index);
// Pieces of a layer of `layerPieces` that go to `part`: those n with n mod partCount = part.
int PiecesOfPart(int layerPieces, int part, int partCount);

// Path text before the layer number ("Earth_Layer", "3_Planet5_Layer", "2_Planet1_LayerB"),
// or "" for a body without a name in paths (galaxy 1 beyond its nine bodies).
std::string LayerStem(const BodyPart& body);
std::string SeparatedModelPath(const BodyPart& body, int layer);
std::string WholeModelPath(const BodyPart& body, int layer);
// The same paths from a galaxy and a stem, for the stars whose stems are authored.
std::string SeparatedModelPath(int galaxy, std::string_view stem, int layer);
std::string WholeModelPath(int galaxy, std::string_view stem, int layer);
// Name of the container, and of every model's root: the last part of its path.
std::string ContainerName(const BodyPart& body, int layer);
ContainerLayout ContainerLayoutOf(const BodyPart& body);

}  // namespace assets
