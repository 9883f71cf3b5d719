/*
 * Measures how many samples each draw passes by wrapping it in an OpenGL query. BeginDraw and
 * EndDraw fill a pending list in draw order, and EndFrame reads that list into the tally and
 * returns the query names to a free list for later draws. When counting is off, BeginDraw opens
 * nothing, so EndDraw has nothing to close.
 */
#include "engine/render/TxFragmentCount.h"

#include <GL/glew.h>

#include <cstdio>
#include <utility>

TxFragmentCount::TxFragmentCount() : on_(TxFragmentTally::Wanted()) {}

TxFragmentCount::~TxFragmentCount() = default;

void TxFragmentCount::BeginDraw()
{
    // OpenGL allows one active query per target, so a second begin before the end is ignored.
    if (!on_ || open_) return;
    uint32_t query = 0;
    if (free_.empty()) {
        GLuint made = 0;
        glGenQueries(1, &made);
        query = made;
    } else {
        query = free_.back();
        free_.pop_back();
    }
    if (query == 0) return;
    glBeginQuery(GL_SAMPLES_PASSED, query);
    // The label is filled in by EndDraw, which relies on the open query being the last entry.
    pending_.emplace_back(query, std::string());
    open_ = true;
}

void TxFragmentCount::EndDraw(std::string label)
{
    if (!open_) return;
    glEndQuery(GL_SAMPLES_PASSED);
    pending_.back().second = std::move(label);
    open_ = false;
}

bool TxFragmentCount::DrawSamples()
{
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    const auto program = static_cast<GLuint>(current);
    // The answer is kept per program name, so the uniforms are walked once for each.
    const auto known = samples_.find(program);
    if (known != samples_.end()) return known->second;
    bool samples = false;
    GLint uniforms = 0;
    if (program != 0) glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &uniforms);
    for (GLint i = 0; i < uniforms && !samples; ++i) {
        GLint size = 0;
        GLenum type = 0;
        char name[64];
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        samples = type == GL_SAMPLER_2D;
    }
    samples_[program] = samples;
    return samples;
}

void TxFragmentCount::EndFrame()
{
    if (!on_) return;
    for (auto& [query, label] : pending_) {
        GLuint64 samples = 0;
        // Asking for the result waits until the GPU has it, so the counts are complete but the
        // render thread may stall.
        glGetQueryObjectui64v(query, GL_QUERY_RESULT, &samples);
        tally_.Add(label, samples);
        free_.push_back(query);
    }
    pending_.clear();
    if (tally_.EndFrame()) {
        const std::string report = tally_.Report();
        std::fputs(report.c_str(), stderr);
        std::fflush(stderr);
    }
}

void TxFragmentCount::Release()
{
    // An open query is ended first; then the pending names join the free ones so that a single
    // call deletes them all, their results unread.
    if (open_) glEndQuery(GL_SAMPLES_PASSED);
    open_ = false;
    for (auto& entry : pending_) free_.push_back(entry.first);
    pending_.clear();
    if (!free_.empty()) glDeleteQueries(static_cast<GLsizei>(free_.size()), free_.data());
    free_.clear();
}
