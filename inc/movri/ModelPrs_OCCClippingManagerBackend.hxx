#ifndef _ModelPrs_OCCClippingManagerBackend_HeaderFile
#define _ModelPrs_OCCClippingManagerBackend_HeaderFile

#include <movri/ModelPrs_ClippingManagerBackend.hxx>
#include <movri/ModelPrs_ClippingPlane.hxx>
#include <movri/ModelPrs_OCCClippingShape.hxx>

#include <movri/core/Base_PublicObject.hxx>
#include <movri/core/ModelData_Box.hxx>

#include <Graphic3d_ClipPlane.hxx>
#include <gp_Pln.hxx>

#include <memory>
#include <unordered_map>

namespace movri {
namespace internal {

class ModelPrs_OCCViewPortImplBackend;

//! The OCCT side of a view port's clipping manager: one capped clip plane of
//! the view per plane (caps take the clipped object's material under the
//! "hatch/clipping_ansi31.png" hatch) and one outline object per plane, a
//! light green rectangle covering the section of the scene box, refitted
//! whenever the box changes and shown through the view port's immediate
//! queue when the plane asks for it. Planes are keys by identity.
//! Host thread (the manager's calls) and rendering thread (SetBoundingBox,
//! called by the frame); both under the host's single-threaded use.
class MOVRIVIEW_EXPORT ModelPrs_OCCClippingManagerBackend : public ModelPrs_ClippingManagerBackend
{
public:
    ModelPrs_OCCClippingManagerBackend();
    ~ModelPrs_OCCClippingManagerBackend() override;

    void AddPlane (const ModelPrs_ClippingPlane& thePlane) override;
    void UpdatePlane (const ModelPrs_ClippingPlane& thePlane) override;
    void RemovePlane (const ModelPrs_ClippingPlane& thePlane) override;
    void RemoveAll() override;
    std::vector<ModelPrs_ClippingPlane> Planes() const override;
    void SetBoundingBox (const ModelData_Box& theBox) override;

    //! Binds the view port whose view is clipped (kept weakly).
    void SetOCCViewPort (const std::shared_ptr<ModelPrs_OCCViewPortImplBackend>& theViewPort) { myViewPort = theViewPort; }

    //! The clip plane and outline held for a plane, or null.
    Handle(Graphic3d_ClipPlane) ClipPlane (const ModelPrs_ClippingPlane& thePlane) const;
    Handle(ModelPrs_OCCClippingShape) Outline (const ModelPrs_ClippingPlane& thePlane) const;

    //! The rectangle (in the plane's u along X, v along Y, from its location)
    //! that covers the section of the box; all 0 when the plane misses it or
    //! the box is empty or infinite.
    static void SectionExtent (const gp_Pln& thePlane, const ModelData_Box& theBox,
                               double& theUMin, double& theUMax, double& theVMin, double& theVMax);

private:
    Handle(Graphic3d_ClipPlane) makeClipPlane (const gp_Pln& thePlane) const;
    void fitOutline (const Handle(ModelPrs_OCCClippingShape)& theOutline, const gp_Pln& thePlane, bool theIsNew) const;
    void showOutline (const ModelPrs_ClippingPlane& thePlane, const Handle(ModelPrs_OCCClippingShape)& theOutline) const;
    //! Adds held clip planes that the view does not have yet (planes added before the view existed).
    void ensureInView() const;

    typedef std::unordered_map<ModelPrs_ClippingPlane, Handle(Graphic3d_ClipPlane), Base_HandleHash, Base_HandleEqual> ClipMap;
    typedef std::unordered_map<ModelPrs_ClippingPlane, Handle(ModelPrs_OCCClippingShape), Base_HandleHash, Base_HandleEqual> OutlineMap;

    std::weak_ptr<ModelPrs_OCCViewPortImplBackend> myViewPort;
    ModelData_Box                                  myBox;
    ClipMap                                        myClipPlanes;
    OutlineMap                                     myOutlines;
};

}
}

#endif
