/*
 * Draws a texture over the whole bound framebuffer with a small program that needs no vertex data.
 * Draw builds the program through Make on its first call, then sets the state it depends on and
 * issues a single four-vertex strip. Make runs once: a failure leaves program_ at 0, and later
 * Draw calls return false without compiling again.
 */
#include "platform/d3d9/PresentQuad.h"

namespace d3d9 {

namespace {

// The four corners come from the vertex number (no vertex buffer): a strip
// over clip space whose texture rows run from the window's top down.
constexpr const char* kPresentVertexSource = R"(#version 130
out vec2 presentUv;
void main()
{
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    presentUv = vec2(corner.x, 1.0 - corner.y);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Runs once for each covered pixel; presentPicture holds a texture unit index, which Draw sets
// before drawing.
constexpr const char* kPresentFragmentSource = R"(#version 130
uniform sampler2D presentPicture;
in vec2 presentUv;
void main()
{
    gl_FragColor = texture(presentPicture, presentUv);
}
)";

// Returns 0 when compilation fails, having deleted the shader object, so the caller has only
// nonzero names to clean up.
GLuint CompilePresentStage(GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return shader;
    glDeleteShader(shader);
    return 0;
}

}  // namespace

bool PresentQuad::Make()
{
    // Set before any work, so that a failed build is not repeated on each frame.
    tried_ = true;
    const GLuint vertex = CompilePresentStage(GL_VERTEX_SHADER, kPresentVertexSource);
    const GLuint fragment = CompilePresentStage(GL_FRAGMENT_SHADER, kPresentFragmentSource);
    if (vertex != 0 && fragment != 0) {
        program_ = glCreateProgram();
        glAttachShader(program_, vertex);
        glAttachShader(program_, fragment);
        glLinkProgram(program_);
        GLint linked = GL_FALSE;
        glGetProgramiv(program_, GL_LINK_STATUS, &linked);
        // A shader that is still attached is only marked for deletion; detaching lets the deletes
        // below free both at once.
        glDetachShader(program_, vertex);
        glDetachShader(program_, fragment);
        if (linked != GL_TRUE) {
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    if (vertex != 0) glDeleteShader(vertex);
    if (fragment != 0) glDeleteShader(fragment);
    // Covers a failed compile and a failed link alike, since both leave program_ at 0.
    if (program_ == 0) return false;
    picture_ = glGetUniformLocation(program_, "presentPicture");
    // The vertex array has no attributes, but a core profile context refuses to draw without one
    // bound.
    glGenVertexArrays(1, &vertexArray_);
    return true;
}

bool PresentQuad::Draw(GLuint texture, GLenum unit, GLsizei width, GLsizei height)
{
    if (!tried_) Make();
    if (program_ == 0 || texture == 0) return false;
    // Each of these tests or blending could drop or alter pixels of the copy, and the previous
    // drawing may have left them on.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glViewport(0, 0, width, height);
    glUseProgram(program_);
    // A sampler uniform takes the unit's index, not its enum: GL_TEXTURE2 gives 2.
    glUniform1i(picture_, static_cast<GLint>(unit - GL_TEXTURE0));
    glActiveTexture(unit);
    // No sampler object on this unit: the texture's own filter applies,
    // nearest, so that every pixel takes exactly its texel.
    glBindSampler(unit - GL_TEXTURE0, 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // These settings belong to the texture and stay on it after the draw. The default minifying
    // filter reads mipmaps, which would make a texture without them incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    return true;
}

}  // namespace d3d9
