#pragma once
// Minimum reinforcement of the composite slab and the choice of its welded mesh.

#include <string>

namespace basVxDsn {

// Fills mesh_table and mesh_wire_dia with the five standard meshes, A98 to A393, and their
// wire diameters; the design does this at the start of every run.
void FillMeshTables();

// Writes deckout.mesh_trans, mesh_supp and conc_load_reinf from the slab depth and the profile,
// then chooses the design's mesh: the user's mesh when it provides the required area, else the
// lightest standard mesh that does (from A142 on the 146 mm profile). Sets min_mesh_area,
// mesh_area, mesh_size and mesh_dia. The argument is not read.
void MinimumMesh(int &unused);
void MinimumMesh();

// Mode "N" steps the current mesh to the next heavier standard mesh (A393 stays A393); any
// other mode returns to the mesh that MinimumMesh chose.
void SelectMesh(const std::string &mode);

// The area of a mesh in mm2/m, read from its designation ("A98 " gives 98).
int MeshAreaOf(const std::string &designation);

} // namespace basVxDsn
