#pragma once
// A linked GLSL program, owned: deleted with the object.
#include <string>

#include "platform/core/result.h"

namespace tank {

class GlProgram {
public:
    /// Compiles and links; errors carry the driver's log under `name`.
    static Result<GlProgram> Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    GlProgram(GlProgram&& other) noexcept : _id(other._id) { other._id = 0; }
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const;
    /// Location of a uniform (-1 when the program does not use it); look it up once, not per draw.
    int Uniform(const char* name) const;

private:
    explicit GlProgram(unsigned id) : _id(id) {}
    unsigned _id = 0;
};

}  // namespace tank
