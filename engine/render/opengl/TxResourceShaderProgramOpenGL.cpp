/*
 * Links the attached shader stages into one GL program, records the types of its active uniforms,
 * and later uploads float data to a uniform by parameter handle. Create fills the name-to-type
 * table under lock_; SetParameter finds the registered parameter, resolves its location and type
 * against that table, and picks the glUniform call from the type. Those calls write to the program
 * currently in use, so Use has to come before SetParameter.
 */
#include "engine/render/opengl/TxResourceShaderProgramOpenGL.h"

#include "engine/render/opengl/TxResourceShaderOpenGL.h"

#include <GL/glew.h>

#include <vector>

namespace {

// An empty stage gives 0, which GL does not use as a shader name, so callers can test the result
// and skip the attach.
GLuint ShaderName(const TxPointer<TxPlatformResource>& stage)
{
    const auto* shader = static_cast<const TxResourceShaderOpenGL*>(stage.Get());
    return shader != nullptr ? shader->shader : 0;
}

}  // namespace

bool TxResourceShaderProgramOpenGL::Create(const TxPointer<TxStream>&)
{
    const GLuint name = glCreateProgram();
    program = static_cast<int32_t>(name);
    if (const GLuint shader = ShaderName(vertex)) glAttachShader(name, shader);
    // The geometry stage is optional: an invalid one is released here and the link goes on with
    // the other stages.
    if (geometry) {
        const auto* shader = static_cast<const TxResourceShaderOpenGL*>(geometry.Get());
        if (shader->IsValid()) glAttachShader(name, shader->shader);
        else geometry.Release();
    }
    if (const GLuint shader = ShaderName(fragment)) glAttachShader(name, shader);
    // Attribute locations take effect at link time, so they must be bound before glLinkProgram.
    // Given bindings replace the defaults as a whole; the three default names are not added to
    // them.
    if (!attributeBindings.empty()) {
        for (const auto& [location, attribute] : attributeBindings)
            glBindAttribLocation(name, static_cast<GLuint>(location), attribute.CStr());
    } else {
        glBindAttribLocation(name, 0, "in_Position");
        glBindAttribLocation(name, 1, "in_UV");
        glBindAttribLocation(name, 2, "in_Color");
    }
    glLinkProgram(name);
    glValidateProgram(name);

    GLint count = 0;
    GLint longest = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(name, GL_ACTIVE_UNIFORM_MAX_LENGTH, &longest);
    // The extra byte keeps the buffer non-empty for a program without uniforms: a longest of 0
    // still gives one zero byte.
    std::vector<GLchar> buffer(static_cast<size_t>(longest > 0 ? longest : 0) + 1, 0);
    {
        platform::ScopedLock guard(lock_);
        for (GLint i = 0; i < count; ++i) {
            GLsizei length = 0;
            GLint size = 0;
            GLenum type = 0;
            glGetActiveUniform(name, static_cast<GLuint>(i), static_cast<GLsizei>(buffer.size()), &length, &size, &type,
                               buffer.data());
            TxString uniform(buffer.data(), length);
            // An array reported as a[0] is known as a.
            if (length > 0 && buffer[static_cast<size_t>(length) - 1] == ']') {
                // For "lights[0]" the last bracket is at 6, so the name is cut to "lights".
                // Searching from the end keeps inner indices: "lights[2].colour[0]" becomes
                // "lights[2].colour".
                const int32_t bracket = uniform.FindLastChar('[');
                if (bracket >= 0) uniform.Resize(bracket);
            }
            uniformTypes_[uniform] = static_cast<int32_t>(type);
        }
    }
    // A name that is not an active uniform gives -1, and glUniform calls ignore that location, so
    // programs may leave these uniforms out.
    transformLocation = glGetUniformLocation(name, "uniform_Transform");
    projectionLocation = glGetUniformLocation(name, "uniform_Projection");
    uvTransformLocation = glGetUniformLocation(name, "uniform_UVTransform");
    colourLocation = glGetUniformLocation(name, "uniform_Color");
    return true;
}

void TxResourceShaderProgramOpenGL::Destroy()
{
    if (program != -1) glDeleteProgram(static_cast<GLuint>(program));
    program = -1;
}

int32_t TxResourceShaderProgramOpenGL::GetUniformType(TxStringView name)
{
    platform::ScopedLock guard(lock_);
    auto found = uniformTypes_.find(TxString(name));
    return found != uniformTypes_.end() ? found->second : 0;
}

void TxResourceShaderProgramOpenGL::Use() { glUseProgram(program != -1 ? static_cast<GLuint>(program) : 0); }

// count is the number of floats, not of vectors or matrices: 32 floats for a GL_FLOAT_MAT4 upload
// 32 / 16 = 2 matrices, and a remainder is dropped by the division.
void TxResourceShaderProgramOpenGL::SetParameter(int32_t handle, const float* values, uint32_t count)
{
    int32_t location = -1;
    int32_t type = 0;
    {
        platform::ScopedLock guard(lock_);
        auto found = parameters_.find(handle);
        if (found == parameters_.end()) return;
        Parameter& parameter = found->second;
        // Without a program the parameter stays unresolved and is tried again on the next call.
        // Once there is one, a name it lacks also counts as resolved, with location -1 and type 0,
        // so GL is not asked again.
        if (parameter.resolved == 0 && program != -1) {
            parameter.resolved = 1;
            parameter.location = glGetUniformLocation(static_cast<GLuint>(program), parameter.name.CStr());
            auto typed = uniformTypes_.find(parameter.name);
            parameter.type = typed != uniformTypes_.end() ? typed->second : 0;
        }
        // Copied out so that the GL upload runs without the lock.
        location = parameter.location;
        type = parameter.type;
    }
    if (values == nullptr || count == 0) return;
    const auto n = static_cast<GLsizei>(count);
    switch (type) {
    case GL_FLOAT:
        glUniform1fv(location, n, values);
        break;
    case GL_FLOAT_VEC2:
        glUniform2fv(location, n / 2, values);
        break;
    case GL_FLOAT_VEC3:
        glUniform3fv(location, n / 3, values);
        break;
    case GL_FLOAT_VEC4:
        glUniform4fv(location, n / 4, values);
        break;
    case GL_FLOAT_MAT2:
        // GL_FALSE means no transposing: matrix values must arrive in column order.
        glUniformMatrix2fv(location, n / 4, GL_FALSE, values);
        break;
    case GL_FLOAT_MAT3:
        glUniformMatrix3fv(location, n / 9, GL_FALSE, values);
        break;
    case GL_FLOAT_MAT4:
        glUniformMatrix4fv(location, n / 16, GL_FALSE, values);
        break;
    case GL_SAMPLER_2D:
        // A sampler takes a texture unit as an integer, so the first float carries the unit
        // number: 3.0 selects unit 3.
        glUniform1i(location, static_cast<GLint>(values[0]));
        break;
    default:
        break;
    }
}
