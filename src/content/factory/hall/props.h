// Things that stand about, in and around the factory. Each stands on the ground at the origin and
// faces -z; place it with MeshBuilder::Group. They are many, so each has few triangles.
#pragma once

#include "platform/render/mesh_builder.h"

namespace clamber::hall {

// These fit within 1.7 by 2.6.
void ToyShelf(MeshBuilder& mesh);
void Barrels(MeshBuilder& mesh);
void ToyBlocks(MeshBuilder& mesh);
void ParcelPallet(MeshBuilder& mesh);

void PottedPlant(MeshBuilder& mesh);
void TrafficCone(MeshBuilder& mesh);
/// A cube of side `size` with a ribbon and a bow.
void GiftBox(MeshBuilder& mesh, float size, Color paper, Color ribbon);

void RoundTree(MeshBuilder& mesh);
void PineTree(MeshBuilder& mesh);
void Bush(MeshBuilder& mesh);
void Truck(MeshBuilder& mesh, Color color);
void Silo(MeshBuilder& mesh, Color color);
void Chimney(MeshBuilder& mesh);

}  // namespace clamber::hall
