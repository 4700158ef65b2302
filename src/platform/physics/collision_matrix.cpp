/*
 * Keeps one row of bits per layer, where bit b of row a says whether the two layers collide. Set
 * writes both halves of a pair, so the matrix stays symmetric and Collides can read either row.
 * The physics world asks on each near-pair callback, so a change also reaches pairs that already
 * overlap.
 */
#include "platform/physics/collision_matrix.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>

#include "platform/core/json_file.h"

namespace tank {

namespace {
using Matrix = std::array<uint32_t, Layers::kCount>;

Matrix AllCollide() {
    Matrix rows;
    rows.fill(~0u);
    return rows;
}

// Clearing (2, 5) drops bit 5 of row 2 and bit 2 of row 5. Indices are not checked here; callers
// do that first.
void Set(Matrix& rows, int a, int b, bool collides) {
    if (collides) {
        rows[a] |= 1u << b;
        rows[b] |= 1u << a;
    } else {
        rows[a] &= ~(1u << b);
        rows[b] &= ~(1u << a);
    }
}
}  // namespace

std::array<uint32_t, Layers::kCount>& CollisionMatrix::Rows() {
    static Matrix rows = AllCollide();
    return rows;
}

bool CollisionMatrix::Collides(int a, int b) {
    // A layer out of range collides with nothing, and the check keeps the index and shift valid.
    if (a < 0 || a >= Layers::kCount || b < 0 || b >= Layers::kCount) return false;
    return (Rows()[a] >> b) & 1u;
}

void CollisionMatrix::SetCollides(int a, int b, bool collides) {
    if (a < 0 || a >= Layers::kCount || b < 0 || b >= Layers::kCount) return;
    Set(Rows(), a, b, collides);
}

LayerMask CollisionMatrix::MaskFor(int layer) {
    if (layer < 0 || layer >= Layers::kCount) return {};
    return LayerMask{Rows()[layer]};
}

void CollisionMatrix::Reset() { Rows() = AllCollide(); }

Status CollisionMatrix::Load(const std::filesystem::path& file) {
    Result<nlohmann::json> read = ReadJsonFile(file);
    if (!read) return Error{read.Message()};
    const nlohmann::json& data = *read;
    if (!data.is_object()) return Error{file.string() + ": expected a JSON object"};
    Matrix rows = AllCollide();
    // A file without the key is valid and resets the matrix to all colliding.
    if (!data.contains("ignoreCollisions")) {
        Rows() = rows;
        return Status::Success();
    }
    const nlohmann::json& pairs = data["ignoreCollisions"];
    if (!pairs.is_array()) return Error{file.string() + ": ignoreCollisions: expected a list of [layer, layer] pairs"};
    for (size_t i = 0; i < pairs.size(); ++i) {
        const std::string where = file.string() + ": ignoreCollisions[" + std::to_string(i) + "]";
        const nlohmann::json& pair = pairs[i];
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
            return Error{where + ": expected two layer names"};
        const int a = Layers::NameToLayer(pair[0].get<std::string>());
        const int b = Layers::NameToLayer(pair[1].get<std::string>());
        // When both names are unknown, the first is reported.
        if (a < 0 || b < 0) return Error{where + ": unknown layer '" + pair[a < 0 ? 0 : 1].get<std::string>() + "'"};
        Set(rows, a, b, false);
    }
    // Only a file read in full replaces the matrix.
    Rows() = rows;
    return Status::Success();
}

}  // namespace tank
