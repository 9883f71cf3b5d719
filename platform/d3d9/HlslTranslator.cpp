/*
 * Translates one HLSL shader into GLSL 3.30 text plus a table of its constants and samplers.
 * HlslToSpirv compiles the source with glslang, and Cross then loads the SPIR-V into SPIRV-Cross.
 * The LayOut functions rename and place inputs, outputs, constants and samplers on that compiler
 * object, so they must run before the final compile, which writes the text from those names and
 * decorations. They append to one error string, so a single run can report several problems.
 * Vertex shaders finally get a new main around the translated one.
 */
#include "platform/d3d9/HlslTranslator.h"

#include "platform/d3d9/Semantics.h"

#include <glslang/MachineIndependent/localintermediate.h>
#include <glslang/Public/ResourceLimits.h>
#include <glslang/Public/ShaderLang.h>
#include <glslang/SPIRV/GlslangToSpv.h>
#include <spirv_cross/spirv_cross_c.h>

#include <algorithm>
#include <climits>
#include <map>
#include <mutex>
#include <set>

namespace d3d9 {

namespace {

// Limits checked during layout; a constant register holds four floats. Sampler registers are
// tracked as bits of a 32-bit mask, so their number cannot go past 32, and the text of the "more
// than 16 samplers" error repeats it.
constexpr uint32_t kVertexRegisters = 256;
constexpr uint32_t kPixelRegisters = 32;
constexpr uint32_t kSamplerRegisters = 16;
constexpr uint32_t kColourOutputs = 4;

void StartGlslang()
{
    // Process-wide tables of the front end, kept until the process ends.
    static std::once_flag started;
    // call_once lets several threads translate at the same time while the tables are still built
    // just once.
    std::call_once(started, [] { glslang::InitializeProcess(); });
}

// The samplers declared with a register. (SPIR-V gives every sampler a
// binding, 0 for those without one.)
std::map<std::string, unsigned> ExplicitSamplerRegisters(glslang::TIntermediate& intermediate)
{
    std::map<std::string, unsigned> found;
    glslang::TIntermAggregate* root =
        intermediate.getTreeRoot() ? intermediate.getTreeRoot()->getAsAggregate() : nullptr;
    if (root == nullptr) return found;
    for (TIntermNode* node : root->getSequence()) {
        glslang::TIntermAggregate* objects = node->getAsAggregate();
        // glslang gathers the global declarations under this one node; the other children of the
        // root, such as function bodies, are skipped.
        if (objects == nullptr || objects->getOp() != glslang::EOpLinkerObjects) continue;
        for (TIntermNode* object : objects->getSequence()) {
            glslang::TIntermSymbol* symbol = object->getAsSymbolNode();
            if (symbol == nullptr || symbol->getBasicType() != glslang::EbtSampler ||
                !symbol->getQualifier().hasBinding())
                continue;
            // Keyed by name because LayOutSamplers works on SPIRV-Cross's resources and can match
            // them to these symbols only by name.
            found[symbol->getName().c_str()] = symbol->getQualifier().layoutBinding;
        }
    }
    return found;
}

bool HlslToSpirv(const char* source, size_t length, const char* entry, ShaderStage stage, std::vector<uint32_t>& spirv,
                 std::map<std::string, unsigned>& samplerRegisters, std::string& errors)
{
    // glslang takes lengths as int, so a larger size would not survive the cast below.
    if (length > INT_MAX) {
        errors = "the source is too long\n";
        return false;
    }
    StartGlslang();
    const EShLanguage language = stage == ShaderStage::Vertex ? EShLangVertex : EShLangFragment;
    glslang::TShader shader(language);
    const int lengths[] = {static_cast<int>(length)};
    shader.setStringsWithLengths(&source, lengths, 1);
    // The first call sets the entry name for the SPIR-V, the second the function to look for in
    // the source; both are the caller's name.
    shader.setEntryPoint(entry);
    shader.setSourceEntryPoint(entry);
    shader.setEnvInput(glslang::EShSourceHlsl, language, glslang::EShClientVulkan, 100);
    shader.setEnvClient(glslang::EShClientVulkan, glslang::EShTargetVulkan_1_0);
    shader.setEnvTarget(glslang::EShTargetSpv, glslang::EShTargetSpv_1_0);
    // Keeps each interface variable's semantic as a decoration.
    shader.setEnvTargetHlslFunctionality1();
    // The DX9 flag makes the front end accept the older sampler2D style of texture sampling, which
    // the later check for separate textures and samplers counts on.
    const auto messages =
        static_cast<EShMessages>(EShMsgReadHlsl | EShMsgSpvRules | EShMsgVulkanRules | EShMsgHlslDX9Compatible);
    if (!shader.parse(GetDefaultResources(), 100, false, messages)) {
        errors = shader.getInfoLog();
        return false;
    }
    // The front end takes a source without the entry function as one that
    // does nothing.
    if (shader.getIntermediate()->getNumEntryPoints() == 0) {
        errors = std::string("the entry function \"") + entry + "\" is missing\n";
        return false;
    }
    // Read from the syntax tree, because the SPIR-V no longer tells a sampler declared in s0 from
    // one without a register.
    samplerRegisters = ExplicitSamplerRegisters(*shader.getIntermediate());
    // Declared after the shader so that it is destroyed first: glslang requires a linked program
    // to go before the shaders in it.
    glslang::TProgram program;
    program.addShader(&shader);
    if (!program.link(messages)) {
        errors = program.getInfoLog();
        return false;
    }
    glslang::SpvOptions options;
    options.disableOptimizer = false;
    glslang::GlslangToSpv(*program.getIntermediate(language), spirv, &options);
    return !spirv.empty();
}

// One SPIRV-Cross compile; the context owns everything made through it.
class Cross {
public:
    Cross() { spvc_context_create(&context_); }
    ~Cross() { spvc_context_destroy(context_); }
    // A copy would destroy the same context a second time.
    Cross(const Cross&) = delete;
    Cross& operator=(const Cross&) = delete;

    // Must succeed before List or Compiler is used. Each step needs the result of the one before,
    // and the first failure stops the chain, with the reason left for LastError. The compiler
    // takes ownership of the parsed module, so ir is not touched again.
    bool Start(const std::vector<uint32_t>& spirv)
    {
        spvc_parsed_ir ir = nullptr;
        return spvc_context_parse_spirv(context_, spirv.data(), spirv.size(), &ir) == SPVC_SUCCESS &&
               spvc_context_create_compiler(context_, SPVC_BACKEND_GLSL, ir, SPVC_CAPTURE_MODE_TAKE_OWNERSHIP,
                                            &compiler_) == SPVC_SUCCESS &&
               spvc_compiler_create_shader_resources(compiler_, &resources_) == SPVC_SUCCESS;
    }

    // The lists were captured in Start, so their names are the shader's own even after the layout
    // functions rename the variables. The vector is a copy, but the name pointers in it belong to
    // the context and last only as long as this object.
    std::vector<spvc_reflected_resource> List(spvc_resource_type type) const
    {
        const spvc_reflected_resource* list = nullptr;
        size_t count = 0;
        spvc_resources_get_resource_list_for_type(resources_, type, &list, &count);
        return std::vector<spvc_reflected_resource>(list, list + count);
    }

    std::string LastError() const { return spvc_context_get_last_error_string(context_); }
    spvc_compiler Compiler() const { return compiler_; }

private:
    spvc_context context_ = nullptr;
    spvc_compiler compiler_ = nullptr;
    spvc_resources resources_ = nullptr;
};

// The index is written even when it is 0, so TEXCOORD with index 0 gives "TEXCOORD0". Both stages
// build their varying names from this text, and it has to come out the same in each.
std::string SemanticText(const Semantic& s) { return s.name + std::to_string(s.index); }

// Relies on the semantic decorations that HlslToSpirv asks glslang to keep. Failure appends a
// message instead of replacing the string, so the callers can carry on and collect more.
bool ReadSemantic(spvc_compiler c, spvc_variable_id id, Semantic& out, std::string& errors)
{
    const char* text = spvc_compiler_get_decoration_string(c, id, SpvDecorationUserSemantic);
    if (ParseSemantic(text, out)) return true;
    errors += std::string("\"") + spvc_compiler_get_name(c, id) + "\" has no semantic\n";
    return false;
}

// Vertex inputs get the fixed location of their semantic, so a given semantic sits at the same
// attribute in every shader. Pixel inputs are tied to the vertex stage by name instead. A bad
// input is reported and skipped, and the rest are still checked.
bool LayOutInputs(spvc_compiler c, ShaderStage stage, const std::vector<spvc_reflected_resource>& inputs,
                  std::string& errors)
{
    bool ok = true;
    for (const spvc_reflected_resource& r : inputs) {
        Semantic s;
        if (!ReadSemantic(c, r.id, s, errors)) {
            ok = false;
            continue;
        }
        if (stage == ShaderStage::Vertex) {
            const int32_t location = VertexInputLocation(s);
            if (location < 0) {
                errors += "vertex input semantic " + SemanticText(s) + " is not supported\n";
                ok = false;
                continue;
            }
            spvc_compiler_set_decoration(c, r.id, SpvDecorationLocation, static_cast<unsigned>(location));
            spvc_compiler_set_name(c, r.id, ("vs_in_" + SemanticText(s)).c_str());
        } else {
            if (!IsVaryingSemantic(s)) {
                errors += "pixel input semantic " + SemanticText(s) + " is not supported\n";
                ok = false;
                continue;
            }
            // glslang numbers locations for each shader on its own, so the two stages could
            // disagree. Without a location, OpenGL links varyings by name, and LayOutOutputs gives
            // the vertex side the same "var_" name.
            spvc_compiler_unset_decoration(c, r.id, SpvDecorationLocation);
            spvc_compiler_set_name(c, r.id, ("var_" + SemanticText(s)).c_str());
        }
    }
    return ok;
}

// Vertex outputs: POSITION is the position, PSIZE the point size, the
// rest go to the pixel shader by name. Colours are named in clamped.
bool LayOutOutputs(spvc_compiler c, ShaderStage stage, const std::vector<spvc_reflected_resource>& outputs,
                   std::vector<std::string>& clamped, bool& position, std::string& errors)
{
    bool ok = true;
    for (const spvc_reflected_resource& r : outputs) {
        Semantic s;
        if (!ReadSemantic(c, r.id, s, errors)) {
            ok = false;
            continue;
        }
        // Dropped for every output; only pixel colours get a location back, taken from their
        // semantic index, so COLOR2 becomes ps_out2 at location 2.
        spvc_compiler_unset_decoration(c, r.id, SpvDecorationLocation);
        if (stage == ShaderStage::Pixel) {
            if (s.name == "COLOR" && s.index < kColourOutputs) {
                spvc_compiler_set_decoration(c, r.id, SpvDecorationLocation, s.index);
                spvc_compiler_set_name(c, r.id, ("ps_out" + std::to_string(s.index)).c_str());
            } else if (s.name == "DEPTH" && s.index == 0) {
                // As a built-in, the output is written to gl_FragDepth and needs no name.
                spvc_compiler_set_decoration(c, r.id, SpvDecorationBuiltIn, SpvBuiltInFragDepth);
            } else {
                errors += "pixel output semantic " + SemanticText(s) + " is not supported\n";
                ok = false;
            }
            continue;
        }
        if (s.name == "POSITION" && s.index == 0) {
            spvc_compiler_set_decoration(c, r.id, SpvDecorationBuiltIn, SpvBuiltInPosition);
            position = true;
        } else if (s.name == "PSIZE" && s.index == 0) {
            spvc_compiler_set_decoration(c, r.id, SpvDecorationBuiltIn, SpvBuiltInPointSize);
        } else if (IsVaryingSemantic(s)) {
            const std::string name = "var_" + SemanticText(s);
            spvc_compiler_set_name(c, r.id, name.c_str());
            // The name is kept rather than the id, since WrapVertexMain adds the clamp to the
            // finished text. It must therefore be exactly the name set above.
            if (s.name == "COLOR") clamped.push_back(name);
        } else {
            errors += "vertex output semantic " + SemanticText(s) + " is not supported\n";
            ok = false;
        }
    }
    return ok;
}

// Gives each constant of the global block its registers and flattens the
// block into the stage's register array.
bool LayOutConstants(spvc_compiler c, ShaderStage stage, const std::vector<spvc_reflected_resource>& blocks,
                     TranslatedShader& out, std::string& errors)
{
    // A shader without global constants is valid: no record is added and constantRegisters keeps
    // its initial value.
    if (blocks.empty()) return true;
    if (blocks.size() > 1) {
        errors += "constant buffers are not part of this shader model\n";
        return false;
    }
    const spvc_reflected_resource& block = blocks.front();
    const spvc_type type = spvc_compiler_get_type_handle(c, block.base_type_id);
    const unsigned members = spvc_type_get_num_member_types(type);

    // Holds the indices of the block members that the shader really reads; the ranges come from
    // SPIRV-Cross's scan of the code.
    std::set<unsigned> active;
    const spvc_buffer_range* ranges = nullptr;
    size_t rangeCount = 0;
    spvc_compiler_get_active_buffer_ranges(c, block.id, &ranges, &rangeCount);
    for (size_t i = 0; i < rangeCount; ++i) active.insert(ranges[i].index);

    std::vector<uint32_t> registerCount(members);
    bool ok = true;
    for (unsigned m = 0; m < members; ++m) {
        const spvc_type member = spvc_compiler_get_type_handle(c, spvc_type_get_member_type(type, m));
        size_t size = 0;
        spvc_compiler_get_declared_struct_member_size(c, type, m, &size);
        // Rounds bytes up to whole registers of 16: a float3 has 12 bytes and takes (12 + 15) / 16
        // = 1, a column-major float4x4 has 64 and takes 4.
        registerCount[m] = static_cast<uint32_t>((size + 15) / 16);
        // Flattening below makes one array of vec4, which needs a single basic type throughout, so
        // integers, booleans and structures are refused. The loop goes on to name each offending
        // constant.
        if (spvc_type_get_basetype(member) != SPVC_BASETYPE_FP32 || spvc_type_get_num_member_types(member) != 0) {
            errors += std::string("constant \"") + spvc_compiler_get_member_name(c, block.base_type_id, m) +
                      "\" is not made of floats\n";
            ok = false;
        }
    }
    if (!ok) return false;

    // Constants that are read first, in declaration order; then the others,
    // which the shader never reads, past them.
    uint32_t next = 0;
    // Take float4 a (read), float4x4 b (not read) and float3 c (read). The first pass puts a in
    // register 0 and c in 1; the second puts b in 2 to 5.
    for (int pass = 0; pass < 2; ++pass) {
        for (unsigned m = 0; m < members; ++m) {
            const bool read = active.count(m) != 0;
            if (read != (pass == 0)) continue;
            // Offsets are in bytes, so register 5 starts at 80. They must be set before the block
            // is flattened and compiled, or the text would not agree with the registers in the
            // records.
            spvc_compiler_set_member_decoration(c, block.base_type_id, m, SpvDecorationOffset, next * 16);
            if (read) {
                const spvc_type member = spvc_compiler_get_type_handle(c, spvc_type_get_member_type(type, m));
                ConstantRecord record;
                record.name = spvc_compiler_get_member_name(c, block.base_type_id, m);
                D3DXCONSTANT_DESC& d = record.desc;
                d.RegisterSet = D3DXRS_FLOAT4;
                d.RegisterIndex = next;
                d.RegisterCount = registerCount[m];
                d.Type = D3DXPT_FLOAT;
                const unsigned columns = spvc_type_get_columns(member);
                const unsigned vector = spvc_type_get_vector_size(member);
                // HLSL rows reach SPIR-V as columns, so the majorness is reversed as well: a
                // row-major decoration here means a column-major matrix in the source.
                const bool rowMajor =
                    spvc_compiler_has_member_decoration(c, block.base_type_id, m, SpvDecorationRowMajor) != 0;
                d.Class = columns > 1 ? (rowMajor ? D3DXPC_MATRIX_COLUMNS : D3DXPC_MATRIX_ROWS)
                                      : (vector > 1 ? D3DXPC_VECTOR : D3DXPC_SCALAR);
                // For a column-major float4x3, SPIR-V has 4 columns of 3 floats, recorded as 4
                // rows and 3 columns. That is 4 * 4 * 3 = 48 bytes in 3 registers.
                d.Rows = columns > 1 ? columns : 1;
                d.Columns = vector;
                d.Elements = 1;
                // Array dimensions multiply, so [2][3] gives 6 elements. The lower bound of 1
                // keeps a dimension reported as 0 from wiping out the product.
                for (unsigned a = 0; a < spvc_type_get_num_array_dimensions(member); ++a)
                    d.Elements *= std::max(1u, static_cast<unsigned>(spvc_type_get_array_dimension(member, a)));
                // Counts the floats alone, without register padding: a float3 gives 12 bytes
                // although its register holds 16.
                d.Bytes = 4 * d.Rows * d.Columns * d.Elements;
                out.constants.push_back(record);
            }
            next += registerCount[m];
        }
        // Taken between the passes, so that constants which are never read do not count towards
        // the limit below. In the example above this is 2, although next ends at 6.
        if (pass == 0) out.code.constantRegisters = next;
    }
    const uint32_t limit = stage == ShaderStage::Vertex ? kVertexRegisters : kPixelRegisters;
    if (out.code.constantRegisters > limit) {
        errors += "the constants take " + std::to_string(out.code.constantRegisters) + " registers; the profile has " +
                  std::to_string(limit) + "\n";
        return false;
    }
    // The block's variable and its type both take the name, which becomes that of the flattened
    // uniform array. Register 5 of a vertex shader is then vs_c[5].
    const char* name = stage == ShaderStage::Vertex ? "vs_c" : "ps_c";
    spvc_compiler_set_name(c, block.id, name);
    spvc_compiler_set_name(c, block.base_type_id, name);
    if (spvc_compiler_flatten_buffer_block(c, block.id) != SPVC_SUCCESS) {
        errors += "the constants cannot be laid out in registers\n";
        return false;
    }
    return true;
}

// Samplers take their register (explicit ones first, then the lowest free
// ones in declaration order) and are named after it.
bool LayOutSamplers(spvc_compiler c, ShaderStage stage, const std::vector<spvc_reflected_resource>& samplers,
                    const std::map<std::string, unsigned>& explicitRegisters, TranslatedShader& out,
                    std::string& errors)
{
    if (samplers.empty()) return true;
    if (stage == ShaderStage::Vertex) {
        errors += "vertex shaders of this model do not sample textures\n";
        return false;
    }
    // -1 marks a sampler without a register yet, and bit n of used marks register n as taken.
    std::vector<int32_t> registers(samplers.size(), -1);
    uint32_t used = 0;
    bool ok = true;
    for (size_t i = 0; i < samplers.size(); ++i) {
        const auto declared = explicitRegisters.find(samplers[i].name);
        if (declared == explicitRegisters.end()) continue;
        const unsigned binding = declared->second;
        // The range test comes first, so the shift never exceeds the width of the mask. Two
        // samplers declared with the same register also end here: the first keeps it and the
        // second is reported.
        if (binding >= kSamplerRegisters || (used & (1u << binding)) != 0) {
            errors += std::string("sampler \"") + samplers[i].name + "\" has no free register s" +
                      std::to_string(binding) + "\n";
            ok = false;
            continue;
        }
        registers[i] = static_cast<int32_t>(binding);
        used |= 1u << binding;
    }
    // With samplers A, B : register(s0) and C, B already holds 0, so A gets 1 and C gets 2,
    // leaving used at 7. This has to follow the whole explicit pass, or A could take the register
    // B asked for.
    for (size_t i = 0; i < samplers.size(); ++i) {
        if (registers[i] >= 0) continue;
        uint32_t free = 0;
        while (free < kSamplerRegisters && (used & (1u << free)) != 0) ++free;
        if (free == kSamplerRegisters) {
            errors += "more than 16 samplers\n";
            return false;
        }
        registers[i] = static_cast<int32_t>(free);
        used |= 1u << free;
    }
    // Delayed until here so that every clash has been reported; a clashing sampler may have been
    // given a free register meanwhile, but no record is made from it.
    if (!ok) return false;
    for (size_t i = 0; i < samplers.size(); ++i) {
        ConstantRecord record;
        // The record keeps the source name for lookups by the application, while the GLSL variable
        // is renamed after its register below.
        record.name = samplers[i].name;
        record.desc.RegisterSet = D3DXRS_SAMPLER;
        record.desc.RegisterIndex = static_cast<uint32_t>(registers[i]);
        record.desc.RegisterCount = 1;
        record.desc.Class = D3DXPC_OBJECT;
        record.desc.Type = D3DXPT_SAMPLER2D;
        record.desc.Rows = record.desc.Columns = record.desc.Elements = 1;
        record.desc.Bytes = 4;
        out.constants.push_back(record);
        // GLSL 3.30 has no binding qualifier for samplers, so the register survives only in the
        // name: register 3 becomes ps_s3.
        spvc_compiler_unset_decoration(c, samplers[i].id, SpvDecorationBinding);
        spvc_compiler_unset_decoration(c, samplers[i].id, SpvDecorationDescriptorSet);
        spvc_compiler_set_name(c, samplers[i].id, ("ps_s" + std::to_string(registers[i])).c_str());
    }
    out.code.samplerMask = used;
    return true;
}

// Runs the translated main, then moves the position from Direct3D's clip
// space into OpenGL's (see the header) and clamps the colours.
bool WrapVertexMain(std::string& text, const std::vector<std::string>& clamped, std::string& errors)
{
    const std::string main = "\nvoid main()\n";
    const size_t at = text.find(main);
    // The second search looks for another match after the first. Renaming relies on exactly one,
    // as the new main calls vs_main and nothing else.
    if (at == std::string::npos || text.find(main, at + 1) != std::string::npos) {
        errors += "the translated vertex shader has no single main\n";
        return false;
    }
    text.replace(at, main.size(), "\nvoid vs_main()\n");
    // The uniform and the new main go at the end, after the varyings and vs_main they use have
    // been declared.
    text += "\nuniform vec4 vs_pixel;\n\nvoid main()\n{\n    vs_main();\n";
    for (const std::string& name : clamped) text += "    " + name + " = clamp(" + name + ", 0.0, 1.0);\n";
    // Each offset is multiplied by w so that it is a constant shift after the perspective divide.
    // The y axis is also flipped: with vs_pixel.y at 0, y = w becomes -w. Depth goes from 0..w to
    // -w..w: z = 0 gives -w and z = w gives w.
    text +=
        "    gl_Position.x += vs_pixel.x * gl_Position.w;\n"
        "    gl_Position.y = vs_pixel.y * gl_Position.w - gl_Position.y;\n"
        "    gl_Position.z = 2.0 * gl_Position.z - gl_Position.w;\n"
        "}\n";
    return true;
}

}  // namespace

// Clears both results first, so nothing from an earlier call remains. On false, out may be partly
// filled and should not be used.
bool TranslateHlsl(const char* source, size_t length, const char* entry, ShaderStage stage, TranslatedShader& out,
                   std::string& errors)
{
    errors.clear();
    out = TranslatedShader{};
    out.code.stage = stage;
    std::vector<uint32_t> spirv;
    std::map<std::string, unsigned> samplerRegisters;
    if (!HlslToSpirv(source, length, entry, stage, spirv, samplerRegisters, errors)) return false;

    Cross cross;
    if (!cross.Start(spirv)) {
        errors = cross.LastError() + "\n";
        return false;
    }
    const spvc_compiler c = cross.Compiler();
    // Samplers must arrive as combined images, since LayOutSamplers is given only those; any other
    // kind would otherwise reach the GLSL without a register.
    if (!cross.List(SPVC_RESOURCE_TYPE_SEPARATE_IMAGE).empty() ||
        !cross.List(SPVC_RESOURCE_TYPE_SEPARATE_SAMPLERS).empty() ||
        !cross.List(SPVC_RESOURCE_TYPE_STORAGE_BUFFER).empty() ||
        !cross.List(SPVC_RESOURCE_TYPE_STORAGE_IMAGE).empty()) {
        errors = "textures, buffers and images apart from sampler2D are not part of this shader model\n";
        return false;
    }
    std::vector<std::string> clamped;
    bool position = false;
    // The call stands left of "&& ok" in the lines that follow, so every layout runs and reports
    // its errors even after one has failed. Constants come before samplers, which fixes the order
    // of the records.
    bool ok = LayOutInputs(c, stage, cross.List(SPVC_RESOURCE_TYPE_STAGE_INPUT), errors);
    ok = LayOutOutputs(c, stage, cross.List(SPVC_RESOURCE_TYPE_STAGE_OUTPUT), clamped, position, errors) && ok;
    ok = LayOutConstants(c, stage, cross.List(SPVC_RESOURCE_TYPE_UNIFORM_BUFFER), out, errors) && ok;
    ok = LayOutSamplers(c, stage, cross.List(SPVC_RESOURCE_TYPE_SAMPLED_IMAGE), samplerRegisters, out, errors) && ok;
    if (stage == ShaderStage::Vertex && !position) {
        // An SV_Position output is already a built-in and may be absent from the output list, so
        // position alone does not settle it. The set of active built-ins has to be refreshed
        // before it is queried.
        spvc_compiler_update_active_builtins(c);
        if (!spvc_compiler_has_active_builtin(c, SpvBuiltInPosition, SpvStorageClassOutput)) {
            errors += "the vertex shader writes no POSITION\n";
            ok = false;
        }
    }
    if (!ok) return false;

    spvc_compiler_options options = nullptr;
    spvc_compiler_create_compiler_options(c, &options);
    // Plain desktop GLSL 3.30, with the 420pack extension off so that the text does not depend on
    // it.
    spvc_compiler_options_set_uint(options, SPVC_COMPILER_OPTION_GLSL_VERSION, 330);
    spvc_compiler_options_set_bool(options, SPVC_COMPILER_OPTION_GLSL_ES, SPVC_FALSE);
    spvc_compiler_options_set_bool(options, SPVC_COMPILER_OPTION_GLSL_ENABLE_420PACK_EXTENSION, SPVC_FALSE);
    spvc_compiler_install_compiler_options(c, options);
    const char* glsl = nullptr;
    if (spvc_compiler_compile(c, &glsl) != SPVC_SUCCESS) {
        errors = cross.LastError() + "\n";
        return false;
    }
    // The text belongs to the context, which goes away when this function returns, so it is copied
    // into the result here.
    out.code.text = glsl;
    if (stage == ShaderStage::Vertex && !WrapVertexMain(out.code.text, clamped, errors)) return false;
    return true;
}

}  // namespace d3d9
