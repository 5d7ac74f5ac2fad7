#include "engine/MinimumMesh.h"

#include "engine/DesignTrace.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "platform/VbText.h"

namespace basVxDsn {

namespace {

// Wire diameter of a designation among table positions from..to; false when none matches.
bool WireDiameterOf(const FixedString<4> &designation, int from, int to, int16_t &dia) {
    for (int i = from; i <= to; ++i) {
        if (mesh_table(i) == designation) {
            dia = mesh_wire_dia(i);
            return true;
        }
    }
    return false;
}

} // namespace

void FillMeshTables() {
    static const char *const meshes[] = {"A98 ", "A142", "A193", "A252", "A393"};
    static const int16_t wires[] = {5, 6, 7, 8, 10};
    for (int i = 1; i <= 5; ++i) {
        mesh_table(i) = meshes[i - 1];
        mesh_wire_dia(i) = wires[i - 1];
    }
}

int MeshAreaOf(const std::string &designation) {
    const std::string digits = designation.size() > 1 ? designation.substr(1, 3) : std::string();
    return static_cast<int>(vx::Val(digits));
}

void MinimumMesh(int & /*unused*/) {
    MinimumMesh();
}

void MinimumMesh() {
    const double Ds = deckout.Ds_curr;
    const bool vx146 = deck::IsVX146();

    // Required areas, mm2/m: a percentage of the concrete above the profile (0.2 % on the
    // 146 mm deck); over intermediate supports 0.1 % of the whole section, troughs included.
    if (vx146) {
        deckout.mesh_trans =
            static_cast<float>((Ds - double(deckran.overall_depth)) * (0.2 / 100.0) * 1000.0);
        deckout.mesh_supp = deckout.mesh_trans;
        deckout.conc_load_reinf = deckout.mesh_trans;
    } else {
        deckout.mesh_trans = static_cast<float>((Ds - double(deckran.dp)) * (0.1 / 100.0) * 1000.0);
        if (deck::NumberOfSpans() == 1)
            deckout.mesh_supp = 0.0f;
        else
            deckout.mesh_supp = static_cast<float>(
                ((double(deckran.trough_bot_per_m) + double(deckran.trough_top_per_m)) *
                     double(deckran.dp) / 2.0 +
                 (Ds - double(deckran.dp)) * 1000.0) *
                (0.1 / 100.0));
        deckout.conc_load_reinf = static_cast<float>(2.0 * double(deckout.mesh_trans));
    }
    min_mesh_area = deckout.mesh_supp > deckout.mesh_trans ? deckout.mesh_supp : deckout.mesh_trans;

    design_trace::EmptyLine();
    design_trace::Line("Minimum mesh:");
    design_trace::Line("    mesh_trans = ", deckout.mesh_trans, "  mesh_supp = ", deckout.mesh_supp,
                       " init min mesh = ", min_mesh_area);

    // The mesh: the user's when it is large enough, else the lightest standard one that is.
    const std::string userMesh = fire::Mesh();
    const bool minimum = vx::Trim(userMesh) == "Min";
    const int u = minimum ? 0 : MeshAreaOf(userMesh);
    const int first = vx146 ? 2 : 1;

    if (!minimum && double(u) >= double(min_mesh_area)) {
        mesh_area = static_cast<float>(u);
        mesh_size = userMesh;
        min_mesh_area = static_cast<float>(u);
    } else {
        bool found = false;
        for (int i = first; i <= 5 && !found; ++i) {
            const int area = MeshAreaOf(mesh_table(i).str());
            if (double(area) >= double(min_mesh_area)) {
                mesh_area = static_cast<float>(area);
                min_mesh_area = static_cast<float>(area);
                mesh_size = mesh_table(i);
                found = true;
            }
        }
        if (!found) {
            // More than the heaviest mesh is required: A393 is used and min_mesh_area keeps
            // the requirement.
            mesh_size = "A393";
            mesh_area = 393.0f;
        }
    }

    // A user's A98 on the 146 mm deck is not among the meshes searched from A142; it still
    // takes its own wire diameter rather than whatever the previous design left.
    if (!WireDiameterOf(mesh_size, first, 5, mesh_dia))
        WireDiameterOf(mesh_size, 1, first - 1, mesh_dia);

    design_trace::Line("    mesh size = ", mesh_size, "  mesh dia = ", mesh_dia);
}

void SelectMesh(const std::string &mode) {
    if (mode == "N") {
        for (int i = 1; i <= 4; ++i) {
            if (mesh_table(i) == mesh_size) {
                mesh_size = mesh_table(i + 1);
                mesh_dia = mesh_wire_dia(i + 1);
                mesh_area = static_cast<float>(MeshAreaOf(mesh_size.str()));
                return;
            }
        }
        return;
    }

    if (min_mesh_area > 393.0f) {
        // The minimum-mesh step found no mesh large enough and chose A393.
        mesh_size = "A393";
        mesh_area = 393.0f;
        mesh_dia = 10;
        return;
    }
    mesh_area = min_mesh_area;
    mesh_size = "A" + vx::Format(mesh_area, "###");
    WireDiameterOf(mesh_size, 1, 5, mesh_dia);
}

} // namespace basVxDsn
