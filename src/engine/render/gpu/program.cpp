/*
 * Compiles shader files into programs and keeps them in a cache keyed by both file names and the
 * defines. Use finds or builds a program, marks it with the current round and makes it OpenGL's
 * current one; the Set methods then write its uniforms. The Forget functions empty the cache
 * wholly, by age or from a position on. A shader that fails to compile or link ends in a
 * StartupError that quotes the driver's first message.
 */
#include "engine/render/gpu/program.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/gpu/context.h"
#include "engine/render/gpu/texture_object.h"

namespace gm::gpu {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
constexpr std::string_view kInclude = "#include \"";
constexpr int kMaxIncludeDepth = 8;

// The program sits behind a pointer, so a reference from Program::Use survives the vector's
// growth, and lasts until the entry is forgotten.
struct CachedProgram {
    std::string VertexFile;
    std::string FragmentFile;
    std::string Defines;
    std::unique_ptr<Program> Compiled;
    int LastRound = 0;
};

std::vector<CachedProgram>& Cache() {
    static std::vector<CachedProgram> cache;
    return cache;
}

int round = 0;

// Appends a file with its includes spelled out, keeping each file's line numbers for the compiler's messages.
void AppendSource(std::string& source, std::string_view file, int depth = 0) {
    // The first file has depth 0 and includes may go down to depth 8. A file that includes itself
    // ends here instead of recursing without end.
    if (depth > kMaxIncludeDepth) {
        throw StartupError(fmt::format("the shader assets/shaders/{} includes itself: remove that #include", file));
    }
    std::istringstream lines(Assets::ReadText(fmt::format("shaders/{}", file)));
    source += "#line 1\n";
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (line.starts_with(kInclude)) {
            // The name runs from after the opening quote to the last quote: in #include "a.glsl"
            // they are at 9 and 16, which leaves 16 - 10 = 6 characters. The directive must start
            // the line, with no space before it.
            AppendSource(source, line.substr(kInclude.size(), line.rfind('"') - kInclude.size()), depth + 1);
            line = fmt::format("#line {}", number + 1);
        }
        source += line + '\n';
    }
}

// Shaders and programs have separate log calls of the same shape, so the caller passes the one
// that fits. An empty log gives an empty string.
std::string FirstLogLine(GLuint object, void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    char log[512] = "";
    getLog(object, sizeof log, nullptr, log);
    const std::string_view text = log;
    return std::string(text.substr(0, text.find('\n')));
}

void CompileInto(GLuint program, GLenum stage, std::string_view file, std::string_view defines) {
    std::string source(kPreamble);
    std::istringstream names{std::string(defines)};
    // Defines are names parted by spaces: "A B" gives two #define lines. They follow the preamble
    // because #version has to come first.
    for (std::string name; names >> name;) {
        source += fmt::format("#define {}\n", name);
    }
    AppendSource(source, file);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        throw StartupError(fmt::format("the shader assets/shaders/{} does not compile ({}): mend or restore it", file,
                                       FirstLogLine(shader, glGetShaderInfoLog)));
    }
    glAttachShader(program, shader);
    // This only marks the shader for deletion. It lives on while attached, and goes when
    // DetachShaders lets go of it after linking.
    glDeleteShader(shader);
}

// Once linked, the program no longer needs its shaders, which hold what compiling them left: the parsed source and its
// symbols, some hundreds of KiB where the driver's own store of compiled shaders did not have them.
void DetachShaders(GLuint program) {
    GLuint shaders[2];
    GLsizei count = 0;
    glGetAttachedShaders(program, 2, &count, shaders);
    for (GLsizei i = 0; i < count; ++i)
        glDetachShader(program, shaders[i]);
}

} // namespace

void ForgetPrograms() {
    Cache().clear();
}

void ForgetProgramsUnusedThisRound() {
    // A program last used in round 3 survives the call that ends round 3, and is dropped by the
    // one that ends round 4 unless it was used again in between.
    std::erase_if(Cache(), [](const CachedProgram& cached) { return cached.LastRound < round; });
    ++round;
}

int Round() {
    return round;
}

size_t CompiledProgramCount() {
    return Cache().size();
}

void ForgetProgramsSince(size_t count) {
    // A count taken before the cache shrank may exceed its size, and then nothing is dropped.
    if (count < Cache().size())
        Cache().erase(Cache().begin() + static_cast<std::ptrdiff_t>(count), Cache().end());
}

Program& Program::Use(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines) {
    auto found = std::ranges::find_if(Cache(), [&](const CachedProgram& cached) {
        // Defines are compared as text, so "A B" and "B A" are two programs.
        return cached.FragmentFile == fragmentFile && cached.Defines == defines && cached.VertexFile == vertexFile;
    });
    if (found == Cache().end()) {
        auto program = std::make_unique<Program>(vertexFile, fragmentFile, defines);
        // `found` is the end here, so new programs go last, the order on which ForgetProgramsSince
        // relies.
        found = Cache().insert(
            found, {std::string(vertexFile), std::string(fragmentFile), std::string(defines), std::move(program)});
    }
    found->LastRound = round;
    glUseProgram(found->Compiled->_id);
    return *found->Compiled;
}

Program::Program(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines)
    : _id(glCreateProgram()) {
    CompileInto(_id, GL_VERTEX_SHADER, vertexFile, defines);
    CompileInto(_id, GL_FRAGMENT_SHADER, fragmentFile, defines);
    glLinkProgram(_id);
    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (!linked) {
        throw StartupError(fmt::format("the shaders {} and {} in assets/shaders do not link ({}): mend or restore them",
                                       vertexFile, fragmentFile, FirstLogLine(_id, glGetProgramInfoLog)));
    }
    DetachShaders(_id);
    // Programs without a "Frame" block skip this. The others all read it from the same binding
    // point, so one buffer bound there serves them all.
    if (const GLuint block = glGetUniformBlockIndex(_id, "Frame"); block != GL_INVALID_INDEX) {
        glUniformBlockBinding(_id, block, kFrameUniformsBinding);
    }
}

Program::~Program() {
    // With no context alive, the name has already gone with its context. OnContextEnding clears
    // the cache before it sets the number to 0, so those programs are still deleted.
    if (ContextNumber() != 0)
        glDeleteProgram(_id);
}

int Program::Location(std::string_view name) {
    for (const auto& [known, location] : _locations) {
        if (known == name) {
            return location;
        }
    }
    // A name the program lacks is stored too, as -1, so the driver is asked once for each name.
    // OpenGL ignores values set at -1, which lets callers set uniforms that a variant does not
    // use.
    auto& [known, location] = _locations.emplace_back(name, -1);
    location = glGetUniformLocation(_id, known.c_str());
    return location;
}

// Like the other setters, this writes to the program OpenGL is using at the moment, so call Use on
// this one first.
void Program::Set(std::string_view name, float value) {
    glUniform1f(Location(name), value);
}

void Program::Set(std::string_view name, Vec2 value) {
    glUniform2f(Location(name), value.x, value.y);
}

void Program::Set(std::string_view name, Vec3 value) {
    glUniform3f(Location(name), value.x, value.y, value.z);
}

void Program::Set(std::string_view name, Vec4 value) {
    glUniform4f(Location(name), value.x, value.y, value.z, value.w);
}

void Program::Set(std::string_view name, Color value) {
    glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}

void Program::Set(std::string_view name, const Mat4& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, value.Data());
}

// The vectors are read as one run of floats, so Vec4 must stay four floats without padding.
void Program::Set(std::string_view name, std::span<const Vec4> values) {
    glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), reinterpret_cast<const float*>(values.data()));
}

void Program::SetTexture(std::string_view name, int unit, const Texture& texture) {
    SetTexture(name, unit, texture.OnGpu());
}

void Program::SetTexture(std::string_view name, int unit, const TextureObject& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    // The sampler takes the number of the unit, not the texture's id.
    glUniform1i(Location(name), unit);
}

} // namespace gm::gpu
