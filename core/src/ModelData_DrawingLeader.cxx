/*
 * Represents a drawing element that joins a text, a list of curve-set branches and two further
 * curve sets, all held in fields of ModelData_DrawingElementImpl. Getters read through ElementImpl
 * and give default-constructed values when it is null; the constructor and setters write through
 * CheckedImpl. The fields are read back with a static_cast to the type that the matching setter
 * accepts.
 */
#include <movri/core/ModelData_DrawingLeader.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_DrawingElementImpl.hxx>

namespace movri {

ModelData_TypeId ModelData_DrawingLeader::GetTypeId()
{
    // Only the address of this static matters: it is unique to the class and serves as the type
    // id, while its value is not read.
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_DrawingLeader ModelData_DrawingLeader::Cast (const ModelData_DrawingElement& theElement)
{
    // static_cast checks nothing at run time, so the id comparison decides; an element with
    // another id yields a default-constructed leader.
    return theElement.TypeId() == GetTypeId() ? static_cast<const ModelData_DrawingLeader&> (theElement) : ModelData_DrawingLeader();
}

ModelData_DrawingLeader::ModelData_DrawingLeader (const ModelData_DrawingText& theText)
    : ModelData_DrawingElement (GetTypeId())
{
    CheckedImpl()->myTextElement = theText;
}

ModelData_DrawingText ModelData_DrawingLeader::Text() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? static_cast<const ModelData_DrawingText&> (anImpl->myTextElement) : ModelData_DrawingText();
}

void ModelData_DrawingLeader::SetText (const ModelData_DrawingText& theText)
{
    CheckedImpl()->myTextElement = theText;
}

void ModelData_DrawingLeader::AddBranch (const ModelData_DrawingCurveSet& theBranch)
{
    ModelData_DrawingElementImpl* anImpl = CheckedImpl();
    // Null branches are dropped, so they neither add to NumberOfBranches nor take up an index.
    if (!theBranch.IsNull()) {
        anImpl->myElements.push_back (theBranch);
    }
}

std::size_t ModelData_DrawingLeader::NumberOfBranches() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myElements.size() : 0;
}

ModelData_DrawingCurveSet ModelData_DrawingLeader::Branch (std::size_t theIndex) const
{
    // Without an implementation the count is 0, so even index 0 throws here and ElementImpl is not
    // dereferenced as null below.
    if (theIndex >= NumberOfBranches()) {
        throw Base_Exception ("ModelData_DrawingLeader::Branch: index out of range");
    }
    // The cast relies on AddBranch putting only curve sets into myElements.
    return static_cast<const ModelData_DrawingCurveSet&> (ElementImpl()->myElements[theIndex]);
}

ModelData_DrawingCurveSet ModelData_DrawingLeader::ContentsGeometry() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? static_cast<const ModelData_DrawingCurveSet&> (anImpl->myGeometry) : ModelData_DrawingCurveSet();
}

void ModelData_DrawingLeader::SetContentsGeometry (const ModelData_DrawingCurveSet& theGeometry)
{
    CheckedImpl()->myGeometry = theGeometry;
}

ModelData_DrawingCurveSet ModelData_DrawingLeader::SupplementaryGeometry() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? static_cast<const ModelData_DrawingCurveSet&> (anImpl->mySupplementaryGeometry)
                  : ModelData_DrawingCurveSet();
}

void ModelData_DrawingLeader::SetSupplementaryGeometry (const ModelData_DrawingCurveSet& theGeometry)
{
    CheckedImpl()->mySupplementaryGeometry = theGeometry;
}

}
