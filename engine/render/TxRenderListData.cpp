/*
 * Builds and destroys the tables where the handles' classes are fully defined.
 */
#include "engine/render/TxRenderListData.h"

#include "engine/render/TxShaderProgram.h"
#include "engine/render/TxTexture2d.h"

TxRenderListData::TxRenderListData() = default;

TxRenderListData::~TxRenderListData() = default;
